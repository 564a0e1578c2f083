#pragma once

#include "app/ViewControllerWithTitle.h"

// The phone-wallet payout.
class PayoutVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    PayoutVC(const QString& titleKey, const QColor& statusColor);
};
