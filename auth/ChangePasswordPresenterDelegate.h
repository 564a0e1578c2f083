#pragma once

#include "app/core/LoaderErrorDelegate.h"

class ChangePasswordPresenterDelegate : public LoaderErrorDelegate {
public:
    // The server accepted the change.
    virtual void passwordChanged() = 0;
};
