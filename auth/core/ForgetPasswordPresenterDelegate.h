#pragma once

#include "auth/core/VerificationType.h"

class ForgetPasswordPresenterDelegate {
public:
    // The reset code was sent: open the code screen with type.
    virtual void didSendResetCode(const VerificationType& type) = 0;
};
