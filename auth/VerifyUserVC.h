#pragma once

#include "app/ViewControllerWithTitle.h"

// The account verification list (e-mail, phone, identity).
class VerifyUserVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    VerifyUserVC(const QString& titleKey, const QColor& statusColor);
};
