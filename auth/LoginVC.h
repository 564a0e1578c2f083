#pragma once

#include "app/PendingScreen.h"

// The login screen (phone number, password, biometric login, sign-up and reset links).
class LoginVC : public PendingScreen {
    Q_OBJECT
public:
    explicit LoginVC(const QColor& statusColor);
};
