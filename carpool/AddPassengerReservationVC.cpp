#include "carpool/AddPassengerReservationVC.h"

#include "ui/AppColors.h"

AddPassengerReservationVC::AddPassengerReservationVC(const TripDetailsCodableModel& trip)
    : ViewControllerWithTitle(QStringLiteral("reservation_button"), AppColors::main())
    , trip(trip)
{
}
