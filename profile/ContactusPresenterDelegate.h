#pragma once

#include "app/core/LoaderErrorDelegate.h"

// The contact screen as its presenter sees it.
class ContactusPresenterDelegate : public LoaderErrorDelegate {
public:
    virtual void didSendMessage() = 0;
};
