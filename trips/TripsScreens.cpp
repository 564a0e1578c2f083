/*
 * Assigns the functions that make the trip screens to Screens::trips, so code that opens one can
 * go through Screens without including its class. Each call makes a new screen, and no pointer to
 * it is kept here. install has to run before the first use of these makers.
 */
#include "trips/TripsScreens.h"

#include "app/Screens.h"
#include "trips/CancelTripPopupVC.h"
#include "trips/DriverTripsVC.h"
#include "trips/PassengerTripsVC.h"
#include "trips/RateDriverPopupVC.h"
#include "trips/ReasonsPopupVC.h"
#include "trips/ReviewsVC.h"
#include "trips/TripDetailsVC.h"
#include "ui/AppColors.h"

void TripsScreens::install()
{
    Screens::trips.driverTrips = [](const QString& title, const QColor& colour) {
        return new DriverTripsVC(title, colour);
    };
    Screens::trips.reviews
        = [](const QString& title, const QColor& colour) { return new ReviewsVC(title, colour); };
    Screens::trips.tripDetails = [](qint64 tripId) { return new TripDetailsVC(tripId); };
    // The search parameters travel inside the TripTypesApis value, together with the kind of list
    // to load.
    Screens::trips.carpoolingTrips = [](const QVariantMap& parameters) {
        return new PassengerTripsVC(
            true, TripTypesApis(TripTypesApis::findCarpoolingTrips, parameters), AppColors::main());
    };
    // The delegate is set after construction but before the popup is returned, so it is in place
    // by the time the caller can show it. The two popup makers below follow the same order.
    Screens::trips.reasonsPopup = [](QObject* delegate) {
        auto* popup = new ReasonsPopupVC;
        popup->delegate = delegate;
        return popup;
    };
    Screens::trips.cancelTripPopup = [](QObject* delegate) {
        auto* popup = new CancelTripPopupVC;
        popup->delegate = delegate;
        return popup;
    };
    Screens::trips.rateDriverPopup = [](const PersonModel& person, QObject* delegate) {
        auto* popup = new RateDriverPopupVC(person);
        popup->delegate = delegate;
        return popup;
    };
}
