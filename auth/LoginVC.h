#pragma once

#include "app/BaseVC.h"

// The login screen (phone number, password, biometric login, sign-up and reset links).
class LoginVC : public BaseVC {
    Q_OBJECT
public:
    explicit LoginVC(const QColor& statusColor);
};
