/*
 * Puts maker functions into the carpool entries of Screens, so callers can open these screens
 * without including their classes. Each maker returns a fresh object as a raw pointer and keeps no
 * hold on it, so its lifetime is up to the caller.
 */
#include "carpool/CarpoolScreens.h"

#include "app/Screens.h"
#include "carpool/AddPassengerReservationVC.h"
#include "carpool/ChooseTripTypeVC.h"
#include "carpool/CreatCarpoolingTripVC.h"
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
    Screens::carpool.creatCarpoolingTrip
        = [](const std::optional<Location>& location, const QString& titleKey) {
              return new CreatCarpoolingTripVC(location, titleKey);
          };
    // The request is passed on as a shared pointer, so the popup reads the same object as the
    // caller, not a snapshot of it.
    Screens::carpool.chooseTripType = [](const PrebookingAndCarboolingTripsModel& response,
                                          const std::shared_ptr<PreboookingRequestModel>& request) {
        return new ChooseTripTypeVC(response, request);
    };
    Screens::carpool.addPassengerReservation
        = [](const TripDetailsCodableModel& trip, QObject* delegate) {
              auto* screen = new AddPassengerReservationVC(trip);
              // Set after construction, into a QPointer: the screen does not keep its delegate
              // alive and sees null once it is deleted.
              screen->delegate = delegate;
              return screen;
          };
}
