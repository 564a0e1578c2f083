#pragma once

#include "app/PendingScreen.h"

// The list of top-up methods.
class ChargeTypesVC : public PendingScreen {
    Q_OBJECT
public:
    ChargeTypesVC(const QString& title, const QColor& statusColor);
};
