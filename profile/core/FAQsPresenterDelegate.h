#pragma once

#include "app/core/CustomErrorDelegate.h"

// The FAQ screen as its presenter sees it.
class FAQsPresenterDelegate : public CustomErrorDelegate {
public:
    virtual void didLoadFAQs() = 0;
};
