#pragma once

class ChangePasswordPresenterDelegate {
public:
    // The server accepted the change.
    virtual void passwordChanged() = 0;
};
