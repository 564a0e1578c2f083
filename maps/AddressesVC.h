#pragma once

#include "app/PendingScreen.h"

// The saved-address list.
class AddressesVC : public PendingScreen {
    Q_OBJECT
public:
    AddressesVC(const QString& titleKey, const QColor& statusColor);
};
