#pragma once

#include "app/core/LoaderErrorDelegate.h"
#include "auth/core/VerificationType.h"

class ForgetPasswordPresenterDelegate : public LoaderErrorDelegate {
public:
    // The reset code was sent: open the code screen with type.
    virtual void didSendResetCode(const VerificationType& type) = 0;
};
