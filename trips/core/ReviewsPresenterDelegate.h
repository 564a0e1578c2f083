#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "app/core/Emptyable.h"

// The reviews screen as its presenter sees it; the summary block is refilled from
// the presenter when a summary arrives.
class ReviewsPresenterDelegate : public CustomApiErrorDelegate, public Emptyable {
public:
    virtual void didLoadRateSummary() = 0;
};
