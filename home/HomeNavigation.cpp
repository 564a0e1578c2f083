/*
 * Makes the ride request and carpooling screens by calling the function registered in Screens, or
 * returns a titled PendingScreen when none is registered.
 */
#include "home/HomeNavigation.h"

#include "app/PendingScreen.h"
#include "app/Screens.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"

ViewController* HomeNavigation::makeRideRequest(const std::optional<TripDetailsCodableModel>& trip,
    const std::optional<QGeoCoordinate>& position)
{
    if (Screens::rides.requestUberTripFor)
        return Screens::rides.requestUberTripFor(trip, position);
    return new PendingScreen(L(QStringLiteral("find_ride")), AppColors::background());
}

ViewController* HomeNavigation::makeCarpoolingTrips(const QVariantMap& parameters)
{
    // The maker is looked up at each call, so one registered later takes effect the next time the
    // screen is opened.
    if (Screens::trips.carpoolingTrips)
        return Screens::trips.carpoolingTrips(parameters);
    return new PendingScreen(L(QStringLiteral("available_carpooling_trips")), AppColors::main());
}
