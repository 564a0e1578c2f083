#pragma once

#include "app/core/LoaderErrorDelegate.h"
#include "auth/core/VerificationType.h"

// The login screen as its presenter sees it.
class LoginVCPresenterDelegate : public LoaderErrorDelegate {
public:
    // The phone is not verified yet: push the code screen for it.
    virtual void openVerification(const VerificationType& type) = 0;
};
