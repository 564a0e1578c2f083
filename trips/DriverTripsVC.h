#pragma once

#include "app/PendingScreen.h"

// The captain trips tab.
class DriverTripsVC : public PendingScreen {
    Q_OBJECT
public:
    DriverTripsVC(const QString& title, const QColor& statusColor);
};
