#pragma once

#include "app/PendingScreen.h"

// The root of the passenger reservations tab.
class PassengerReservationsVC : public PendingScreen {
    Q_OBJECT
public:
    PassengerReservationsVC(const QString& titleKey, const QColor& statusColor);
};
