#pragma once

#include "ui/CustomErrorDelegate.h"
#include "ui/LoaderErrorDelegate.h"

// The FAQ screen as its presenter sees it.
class FAQsPresenterDelegate : public CustomErrorDelegate, public LoaderErrorDelegate {
public:
    virtual void didLoadFAQs() = 0;
};
