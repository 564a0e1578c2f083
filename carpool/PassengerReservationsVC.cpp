/*
 * Supplies the base class with what makes it the passenger's list: the two sections, current
 * first, the refresh notification and the trips request.
 */
#include "carpool/PassengerReservationsVC.h"

#include "app/core/AppNotificationNames.h"

PassengerReservationsVC::PassengerReservationsVC(const QString& titleKey, const QColor& statusColor)
    : PassengerTripListTabsVC(titleKey, statusColor,
        { SectionType::current_passenger_reservations,
            SectionType::previous_passenger_reservations },
        AppNotificationNames::refreshReservationsForPassengerNotification,
        TripTypesApis(TripTypesApis::getTripsForPassenger))
{
}
