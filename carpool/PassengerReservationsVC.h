#pragma once

#include "trips/PassengerTripListTabsVC.h"

// The root of the passenger reservations tab: his current and previous rides
// as two pages under a two-segment strip. Both lists start again from their first
// page on "refreshReservationsForPassengerNotification".
class PassengerReservationsVC : public PassengerTripListTabsVC {
    Q_OBJECT
public:
    PassengerReservationsVC(const QString& titleKey, const QColor& statusColor);
};
