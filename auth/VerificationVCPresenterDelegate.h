#pragma once

#include "auth/core/VerifyOtpAndPasswordModel.h"

#include <QString>

// The code screen as its presenter sees it.
class VerificationVCPresenterDelegate {
public:
    // A countdown tick; text is the time left ("00:59").
    virtual void updateTimer(const QString& text) = 0;
    // The countdown ended; text is the time it starts from again ("01:00").
    virtual void timerDidFinish(const QString& text) = 0;
    // A new code is on its way: the countdown shows again.
    virtual void codeResent() = 0;
    // The forgotten-password flow: the code goes on to the reset screen.
    virtual void openResetPassword(const VerifyOtpAndPasswordModel& model) = 0;
    // Verified and signed in: the window's root becomes the user's home.
    virtual void openHome() = 0;
};
