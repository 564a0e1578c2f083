#pragma once

#include "app/PendingScreen.h"

// The captain home map screen.
class DriverHomeVC : public PendingScreen {
    Q_OBJECT
public:
    explicit DriverHomeVC(const QColor& statusColor);
};
