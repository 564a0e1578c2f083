#pragma once

#include "app/ViewControllerWithTitle.h"

// The wallet screen.
class WalletVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    WalletVC(const QString& titleKey, const QColor& statusColor);
};
