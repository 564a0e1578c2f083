#pragma once

#include "home/core/PageDirection.h"

// The host of the top section chips: shows the page of the chosen chip.
class TopTabsVCDelegate {
public:
    virtual ~TopTabsVCDelegate() = default;
    virtual void didSelectSection(int index, PageDirection direction) = 0;
};
