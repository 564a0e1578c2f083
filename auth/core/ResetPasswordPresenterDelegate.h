#pragma once

class ResetPasswordPresenterDelegate {
public:
    // The new password is set: back to the login screen.
    virtual void passwordReset() = 0;
};
