#pragma once

#include "home/FilterModel.h"

// Receives the filter a filter screen or popup settled on.
class FilterVCDelegate {
public:
    virtual ~FilterVCDelegate() = default;
    virtual void didApplyFilter(const FilterModel& filter) = 0;
};
