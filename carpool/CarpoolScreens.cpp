#include "carpool/CarpoolScreens.h"

#include "app/Screens.h"
#include "carpool/PassengerReservationsVC.h"
#include "carpool/requestCarpoolingOrPrebookingTripVC.h"

void CarpoolScreens::install()
{
    Screens::carpool.passengerReservations = [](const QString& title, const QColor& colour) {
        return new PassengerReservationsVC(title, colour);
    };
    Screens::carpool.requestCarpoolingOrPrebookingTrip
        = [](const QString& title, const QColor& colour) {
              return new requestCarpoolingOrPrebookingTripVC(title, colour);
          };
}
