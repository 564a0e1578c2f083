#pragma once

#include "app/PendingScreen.h"

// The account verification list (e-mail, phone, identity).
class VerifyUserVC : public PendingScreen {
    Q_OBJECT
public:
    VerifyUserVC(const QString& titleKey, const QColor& statusColor);
};
