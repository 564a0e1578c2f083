#pragma once

#include "app/core/LoaderErrorDelegate.h"

class ResetPasswordPresenterDelegate : public LoaderErrorDelegate {
public:
    // The new password is set: back to the login screen.
    virtual void passwordReset() = 0;
};
