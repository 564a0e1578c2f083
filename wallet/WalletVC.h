#pragma once

#include "app/PendingScreen.h"

// The wallet screen.
class WalletVC : public PendingScreen {
    Q_OBJECT
public:
    WalletVC(const QString& titleKey, const QColor& statusColor);
};
