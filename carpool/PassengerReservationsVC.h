#pragma once

#include "app/ViewControllerWithTitle.h"

// The root of the passenger reservations tab.
class PassengerReservationsVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    PassengerReservationsVC(const QString& titleKey, const QColor& statusColor);
};
