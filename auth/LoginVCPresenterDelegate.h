#pragma once

#include "auth/core/VerificationType.h"

// The login screen as its presenter sees it.
class LoginVCPresenterDelegate {
public:
    // The phone is not verified yet: push the code screen for it.
    virtual void openVerification(const VerificationType& type) = 0;
    // Signed in: the window's root becomes the user's home.
    virtual void openHome() = 0;
};
