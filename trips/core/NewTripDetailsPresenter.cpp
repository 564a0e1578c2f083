/*
 * Carries out the user's actions on one trip. Each action checks that it has the data it needs,
 * then either asks the screen through prebookingDelegate or shows the loader and sends a request.
 * Status and arrival replies replace tripDetails in applyTripUpdate; accepting, rejecting and the
 * tax invoice end in reloadAfterAction; reserving and cancelling a reservation dismiss the loader
 * in their own reply handlers. Failed requests go to showActionError. setScreen must come first,
 * as actions that need the screen do nothing without one.
 */
#include "trips/core/NewTripDetailsPresenter.h"

#include "app/core/AnalyticsManager.h"
#include "app/core/AppNotificationNames.h"
#include "auth/core/AppUser.h"
#include "maps/core/LocationManagerHelper.h"
#include "net/DriverTripRoutes.h"
#include "net/NetHooks.h"
#include "net/PassengerTripRoutes.h"
#include "net/ReplyHandling.h"
#include "net/TripRoutes.h"
#include "platform/NotificationCenter.h"
#include "trips/core/TripStatuses.h"

namespace {
// Any other user type takes the passenger's side in the choices below.
bool isCaptain()
{
    return AppUser::shared().userType() == UserType::captain;
}

void postRefreshReservations()
{
    NotificationCenter::shared().post(
        AppNotificationNames::refreshReservationsForPassengerNotification);
}
} // namespace

NewTripDetailsPresenter::NewTripDetailsPresenter(std::optional<qint64> tripId, QObject* parent)
    : TripDetailsPresenter(tripId, parent)
{
}

void NewTripDetailsPresenter::setScreen(QObject* screen)
{
    // Both references take the same object. With setDelegate alone tripScreen would stay unset,
    // and popups, calls and chats would be dropped without a message.
    setDelegate(screen);
    tripScreen = ScreenRef<NewTripDetailsPresenterDelegate>(screen);
}

// Callers fetch the screen anew for each action and test it for null, so no pointer to it is held
// while a request is under way.
NewTripDetailsPresenterDelegate* NewTripDetailsPresenter::prebookingDelegate() const
{
    return tripScreen.get();
}

std::optional<ReservationForDrivers> NewTripDetailsPresenter::reservationAt(qsizetype index) const
{
    // A row index can outlive the list it came from, since replies replace tripDetails. With three
    // reservations, indexes 0 to 2 give a copy, while -1 and 3 give none.
    if (!tripDetails || !tripDetails->reservationForDrivers || index < 0
        || index >= tripDetails->reservationForDrivers->size())
        return std::nullopt;
    return tripDetails->reservationForDrivers->at(index);
}

void NewTripDetailsPresenter::handlePassengerAction(qsizetype index, DriverActionOnPassenger action)
{
    // Looked up before the switch, so an unknown row does nothing whatever the action. The accept,
    // reject and rate methods repeat the lookup because they are public and can be called
    // directly.
    const std::optional<ReservationForDrivers> reservation = reservationAt(index);
    if (!reservation)
        return;
    switch (action) {
    case DriverActionOnPassenger::call:
        if (NewTripDetailsPresenterDelegate* s = prebookingDelegate())
            s->callPhone(reservation->fullPhoneNumber());
        break;
    case DriverActionOnPassenger::accept:
        acceptOrRejectReservation(index, true);
        break;
    case DriverActionOnPassenger::reject:
        acceptOrRejectReservation(index, false);
        break;
    case DriverActionOnPassenger::rate:
        ratePassenger(index);
        break;
    case DriverActionOnPassenger::chat:
        if (NewTripDetailsPresenterDelegate* s = prebookingDelegate()) {
            s->openChat(ChatPartner { reservation->passengerProfilePhoto,
                reservation->passengerName, reservation->passengerIdentityId,
                reservation->passengerId, reservation->tripId });
        }
        break;
    }
}

void NewTripDetailsPresenter::acceptOrRejectReservation(qsizetype index, bool isAccept)
{
    const std::optional<ReservationForDrivers> reservation = reservationAt(index);
    // The row is only a position in the current list; the server is told the reservation's id. A
    // reservation without one stops here, before the loader is shown.
    if (!reservation || !reservation->id)
        return;
    showLoader();
    // The value in the reply is not read: the outcome is taken from the reloaded trip.
    requestModel<bool>(
        DriverTripRoutes::AcceptOrRejectReservation(*reservation->id, isAccept), this,
        [this](const AnyModel&) { reloadAfterAction(); },
        [this](const CustomAPIError& error) { showActionError(error); });
}

std::optional<NewTripDetailsPresenter::RouteCoordinates>
NewTripDetailsPresenter::routeCoordinates() const
{
    // All four coordinates or none, so the caller never gets half a route.
    if (!tripDetails || !tripDetails->fromLatitude || !tripDetails->fromLongitude
        || !tripDetails->toLatitude || !tripDetails->toLongitude)
        return std::nullopt;
    return RouteCoordinates { *tripDetails->fromLatitude, *tripDetails->fromLongitude,
        *tripDetails->toLatitude, *tripDetails->toLongitude };
}

void NewTripDetailsPresenter::confirmCancel()
{
    NewTripDetailsPresenterDelegate* s = prebookingDelegate();
    if (!s)
        return;
    // Sends nothing itself: a captain is asked about cancelling the whole trip, anyone else about
    // the reservation.
    if (isCaptain())
        s->confirmTripCancellation();
    else
        s->confirmReservationCancellation();
}

void NewTripDetailsPresenter::updateTripStatus(qint64 statusId)
{
    if (!tripDetails || !tripDetails->tripId)
        return;
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Only finishing carries a position. Without one the method leaves with an error before the
    // loader is shown, and the trip's status is not sent; for other statuses both values stay
    // empty.
    if (statusId == TripStatuses::finished) {
        const LocationManagerHelper::Result here
            = LocationManagerHelper::shared().currentLocation();
        // get_if gives null when the result holds an error in place of a location.
        const Location* fix = std::get_if<Location>(&here);
        if (!fix) {
            showError(NetHooks::tr(QStringLiteral("enable_your_location_to_finish_trip")));
            return;
        }
        latitude = fix->coordinate.latitude();
        longitude = fix->coordinate.longitude();
    }
    sendTripStatus(*tripDetails->tripId, statusId, latitude, longitude);
}

// The caller passes latitude and longitude either both set or both empty.
void NewTripDetailsPresenter::sendTripStatus(
    qint64 tripId, qint64 statusId, std::optional<double> latitude, std::optional<double> longitude)
{
    showLoader();
    requestModel<TripDetailsCodableModel>(
        TripRoutes::updateTripStatus(tripId, statusId, latitude, longitude), this,
        [this](const AnyModel& reply) { applyTripUpdate(reply); },
        [this](const CustomAPIError& error) { showActionError(error); });
}

void NewTripDetailsPresenter::reportArrival()
{
    const LocationManagerHelper::Result here = LocationManagerHelper::shared().currentLocation();
    // The position is checked before the trip, so a location error is shown even when no trip is
    // loaded, whereas a missing trip ends the method silently.
    if (const auto* error = std::get_if<LocationManagerHelper::LocationError>(&here)) {
        showError(error->description());
        return;
    }
    if (!tripDetails || !tripDetails->tripId)
        return;
    // std::get throws when the variant holds something else; the error case has already returned
    // above.
    const Location& fix = std::get<Location>(here);
    sendArrival(*tripDetails->tripId, fix.coordinate.latitude(), fix.coordinate.longitude());
}

void NewTripDetailsPresenter::sendArrival(qint64 tripId, double latitude, double longitude)
{
    showLoader();
    requestModel<TripDetailsCodableModel>(
        DriverTripRoutes::ArrivedToPickUpPoint(tripId, latitude, longitude), this,
        [this](const AnyModel& reply) { applyTripUpdate(reply); },
        [this](const CustomAPIError& error) { showActionError(error); });
}

void NewTripDetailsPresenter::applyTripUpdate(const AnyModel& reply)
{
    // Dismissed before the reply is examined, so the loader also goes away when the reply holds no
    // trip. In that case the old tripDetails stays.
    dismissLoader();
    const std::optional<TripDetailsCodableModel> trip = reply.as<TripDetailsCodableModel>();
    if (!trip)
        return;
    if (trip->tripStatusId == TripStatuses::canceled)
        postRefreshReservations();
    // The properties come from the trip as it was before this update, so the tracking must stay
    // above the assignment to tripDetails.
    if (trip->tripStatusId == TripStatuses::finished) {
        AnalyticsManager::track(AnalyticsEvent::rideCompleted,
            tripDetails ? tripDetails->analyticsProperties(true) : QVariantMap());
    }
    tripDetails = trip;
    updateActions();
}

void NewTripDetailsPresenter::rateDriver()
{
    NewTripDetailsPresenterDelegate* s = prebookingDelegate();
    // The rating belongs to a reservation as well as to a driver, so the popup needs the
    // passenger's reservation id and not just the driver's data.
    if (!s || !tripDetails || !tripDetails->driver || !tripDetails->passengerReservation
        || !tripDetails->passengerReservation->id)
        return;
    const TripDriverModel& driver = *tripDetails->driver;
    PersonModel person;
    person.id = driver.id;
    person.reservationId = *tripDetails->passengerReservation->id;
    person.profilePhoto = driver.profilePhoto;
    person.userName = driver.name;
    person.totalRate = driver.totalRate;
    person.tripsCount = driver.totalCount;
    // Tells the popup's model that the person is the driver; the passenger's model comes from
    // passengerInfo instead.
    person.isRateDriver = true;
    person.phoneKey = driver.phoneKey;
    person.phoneNumber = driver.phoneNumber;
    person.email = driver.email;
    s->presentRatingPopup(person);
}

void NewTripDetailsPresenter::ratePassenger(qsizetype index)
{
    const std::optional<ReservationForDrivers> reservation = reservationAt(index);
    if (!reservation)
        return;
    const std::optional<PersonModel> person = reservation->passengerInfo();
    NewTripDetailsPresenterDelegate* s = prebookingDelegate();
    // passengerInfo may give nothing, and then no popup opens.
    if (person && s)
        s->presentRatingPopup(*person);
}

void NewTripDetailsPresenter::track()
{
    // Hands over the trip as last loaded, without asking the server again.
    if (NewTripDetailsPresenterDelegate* s = prebookingDelegate(); s && tripDetails)
        s->openTracking(*tripDetails, isCaptain());
}

void NewTripDetailsPresenter::reserve(qint64 seatCount, TripPaymentTypes paymentType)
{
    if (!tripDetails || !tripDetails->tripId)
        return;
    // The payment type is sent as a boolean: true for cash, false for every other type.
    Parameters params {
        { QStringLiteral("PaymentType"), paymentType == TripPaymentTypes::cash },
        { QStringLiteral("SeatCount"), seatCount },
        { QStringLiteral("TripId"), *tripDetails->tripId },
    };
    // Without a code the key is left out altogether and not sent empty.
    if (coupon && coupon->coupon)
        params.insert(QStringLiteral("Coupon"), *coupon->coupon);
    showLoader();
    requestModel<ReservationForDrivers>(
        PassengerTripRoutes::addReservation(params), this,
        [this](const AnyModel&) {
            // The reservation in the reply is not used; the trip is loaded again so that
            // tripDetails can take in the new booking.
            dismissLoader();
            getTripDetails();
            // Tested again because this runs when the reply arrives, after the check at the top of
            // the method, and tripDetails may have been replaced since.
            if (tripDetails)
                AnalyticsManager::track(
                    AnalyticsEvent::rideBooked, tripDetails->analyticsProperties(false));
            postRefreshReservations();
        },
        [this](const CustomAPIError& error) { showActionError(error); });
}

QList<TourismRouteModel> NewTripDetailsPresenter::programPlaces() const
{
    if (!tripDetails)
        return {};
    std::optional<ReservationForDrivers> source;
    // One reservation supplies the stops, and lists are never merged. The passenger's own comes
    // first if ownReservation() holds, otherwise the first in the captain's list. If the chosen
    // one has no routes the result is empty, even when the other has some.
    if (tripDetails->passengerReservation && ownReservation()) {
        source = tripDetails->passengerReservation;
    } else if (tripDetails->reservationForDrivers
        && !tripDetails->reservationForDrivers->isEmpty()) {
        source = tripDetails->reservationForDrivers->first();
    }
    if (!source || !source->reservationTourismRoutes)
        return {};
    QList<TourismRouteModel> places;
    for (const ReservationTourismRoutes& booked : *source->reservationTourismRoutes)
        places.append(TourismRouteModel::fromReservation(booked));
    return places;
}

void NewTripDetailsPresenter::callDriver()
{
    NewTripDetailsPresenterDelegate* s = prebookingDelegate();
    if (s && tripDetails && tripDetails->driver)
        s->callPhone(tripDetails->driver->fullPhoneNumber());
}

void NewTripDetailsPresenter::chatWithDriver()
{
    NewTripDetailsPresenterDelegate* s = prebookingDelegate();
    if (!s || !tripDetails || !tripDetails->tripId || !tripDetails->driver)
        return;
    const TripDriverModel& driver = *tripDetails->driver;
    // The same fields in the same order as for a passenger in handlePassengerAction, but the trip
    // id comes from the loaded trip and not from a reservation.
    s->openChat(ChatPartner {
        driver.profilePhoto, driver.name, driver.identityId, driver.id, tripDetails->tripId });
}

void NewTripDetailsPresenter::setCoupon(const std::optional<CouponModel>& newCoupon)
{
    // Only the codes are compared, so setting the same code again loads nothing. No coupon and a
    // coupon without a code count as equal: a change between them also keeps the old value.
    const std::optional<QString> oldCode = coupon ? coupon->coupon : std::nullopt;
    const std::optional<QString> newCode = newCoupon ? newCoupon->coupon : std::nullopt;
    if (oldCode == newCode)
        return;
    // Stored before the reload, so whatever runs from getTripDetails already sees the new coupon.
    coupon = newCoupon;
    getTripDetails();
}

void NewTripDetailsPresenter::cancelReservation(qint64 reservationId)
{
    showLoader();
    requestModel<bool>(
        PassengerTripRoutes::CancelReservation(reservationId, 0), this,
        [this](const AnyModel& reply) {
            dismissLoader();
            // Only a plain yes means the reservation is gone.
            if (reply.as<bool>() != true) {
                // Reached for a plain no and also for a reply that holds no boolean, since an
                // empty optional is not equal to true. The screen then stays open and nothing is
                // tracked or posted.
                showError(CustomAPIError(CustomAPIError::operationNotCompleted).message());
                return;
            }
            AnalyticsManager::track(AnalyticsEvent::rideCancelled,
                tripDetails ? tripDetails->analyticsProperties(false) : QVariantMap());
            postRefreshReservations();
            // Kept last, because the steps above still use this presenter and its trip while the
            // screen is open.
            if (NewTripDetailsPresenterDelegate* s = prebookingDelegate())
                s->popTripDetails();
        },
        [this](const CustomAPIError& error) { showActionError(error); });
}

void NewTripDetailsPresenter::requestTaxInvoice(qint64 tripId)
{
    showLoader();
    // The invoice request in the reply is not read; the trip is loaded again instead.
    requestModel<RequestTaxInvoice>(
        TripRoutes::addRequestTaxInvoiceForPassenger(tripId), this,
        [this](const AnyModel&) { reloadAfterAction(); },
        [this](const CustomAPIError& error) { showActionError(error); });
}
