#pragma once

#include "home/core/PageDirection.h"

// The host of a section strip: shows the page of the chosen tab.
class SectionsVCDelegate {
public:
    virtual ~SectionsVCDelegate() = default;
    virtual void didSelectSection(int index, PageDirection direction) = 0;
};
