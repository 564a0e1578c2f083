#pragma once

#include "app/core/CustomErrorDelegate.h"
#include "app/core/LoaderErrorDelegate.h"

// The FAQ screen as its presenter sees it.
class FAQsPresenterDelegate : public CustomErrorDelegate, public LoaderErrorDelegate {
public:
    virtual void didLoadFAQs() = 0;
};
