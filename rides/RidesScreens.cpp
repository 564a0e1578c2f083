/*
 * Fills the Screens table with functions that make the ride screens, so code that opens one needs
 * no header of the screen itself. A maker returns a new object and keeps no pointer to it, which
 * leaves the object to the caller. install() has to run before these makers are used.
 */
#include "rides/RidesScreens.h"

#include "app/Screens.h"
#include "rides/DriverHomeVC.h"
#include "rides/DriverRequestsVC.h"
#include "rides/DriverTripsVC.h"
#include "rides/RequestUberTripVC.h"
#include "rides/UberMapPresenter.h"
#include "rides/UberMapVC.h"

void RidesScreens::install()
{
    Screens::rides.driverHome = [](const QColor& colour) { return new DriverHomeVC(colour); };
    // The captain's trips tab is a rides screen made of the trips lists.
    Screens::trips.driverTrips = [](const QString& title, const QColor& colour) {
        return new DriverTripsVC(title, colour);
    };
    Screens::rides.driverRequests = [](const QString& title, const QColor& colour) {
        return new DriverRequestsVC(title, colour);
    };
    Screens::rides.requestUberTrip = [](const std::optional<PrivateTripModel>& prefilled) {
        return new RequestUberTripVC(prefilled);
    };
    Screens::rides.requestUberTripFor = [](const std::optional<TripDetailsCodableModel>& trip,
                                            const std::optional<QGeoCoordinate>& position) {
        // Without a position this stays empty, so the screen can tell an unknown place from a real
        // coordinate.
        std::optional<Location> location;
        if (position)
            location = Location(*position);
        return new RequestUberTripVC(trip, std::nullopt, location);
    };
    Screens::rides.uberMap = [](const TripDetailsCodableModel& trip, bool isDriver) {
        return new UberMapVC(trip, isDriver);
    };
}
