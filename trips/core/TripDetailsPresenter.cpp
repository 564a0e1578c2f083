/*
 * Loads one trip, caches it in tripDetails and turns it into button inputs, a redraw and bill rows
 * for the screen. A load picks its route by the current user's type, and a successful reply
 * replaces the cached record before updateActions reads it. The viewer's reservation and the bill
 * are worked out afresh from that cache on each call, so both are empty until a trip is there.
 * Screen calls go through one weak reference, so the code asks for the delegate again instead of
 * keeping the pointer.
 */
#include "trips/core/TripDetailsPresenter.h"

#include "auth/core/AppUser.h"
#include "net/ReplyHandling.h"
#include "net/TripRoutes.h"
#include "trips/core/ReservationStatus.h"
#include "trips/core/TripTypes.h"

TripDetailsPresenter::TripDetailsPresenter(std::optional<qint64> tripId, QObject* parent)
    : QObject(parent)
    , tripId(tripId)
{
}

void TripDetailsPresenter::setDelegate(QObject* screenObject)
{
    screen = ScreenRef<TripDetailsPresenterDelegate>(screenObject);
}

TripDetailsPresenterDelegate* TripDetailsPresenter::delegate() const
{
    return screen.get();
}

void TripDetailsPresenter::showLoader()
{
    screen.feedback().showLoader();
}

void TripDetailsPresenter::dismissLoader()
{
    screen.feedback().dismissLoader();
}

void TripDetailsPresenter::showError(const QString& message)
{
    screen.feedback().showErrorWithMessage(message);
}

std::optional<ReservationForDrivers> TripDetailsPresenter::ownReservation() const
{
    if (!tripDetails || !tripDetails->passengerReservation)
        return std::nullopt;
    const std::optional<UserModel>& user = AppUser::shared().userData();
    // Missing user data and user data without an id both end as an absent id, so the test below
    // handles them alike.
    const std::optional<qint64> own = user ? user->id : std::nullopt;
    const std::optional<qint64> passenger = tripDetails->passengerReservation->passengerId;
    // Two unknown ids are no proof that the reservation is the viewer's.
    if (!own || !passenger || *own != *passenger)
        return std::nullopt;
    return tripDetails->passengerReservation;
}

void TripDetailsPresenter::getTripDetails()
{
    // Without an id no request is sent, no loader appears and the screen is not told.
    if (!tripId)
        return;
    // Every user type other than captain takes the passenger route.
    const bool captain = AppUser::shared().userType() == UserType::captain;
    const TripRoutes route = captain ? TripRoutes::getDriverTripDetails(*tripId)
                                     : TripRoutes::getTripDetailsForPassenger(*tripId);
    showLoader();
    requestModel<TripDetailsCodableModel>(
        route, this,
        [this](const AnyModel& reply) {
            const std::optional<TripDetailsCodableModel> trip = reply.as<TripDetailsCodableModel>();
            if (!trip) {
                // A 200 without a readable trip is a server fault, not a new state.
                loadFailed(CustomAPIError::internalServerError);
                return;
            }
            dismissLoader();
            // Stored before updateActions, which reads the member and takes no argument; the other
            // order would report the previous record.
            tripDetails = trip;
            updateActions();
        },
        [this](const CustomAPIError& error) { loadFailed(error); });
}

void TripDetailsPresenter::loadFailed(const CustomAPIError& error)
{
    // A record already shown stays, with the error's message.
    if (tripDetails) {
        // showActionError takes the loader down itself, so this branch can return before the
        // dismiss below.
        showActionError(error);
        return;
    }
    dismissLoader();
    TripDetailsPresenterDelegate* d = delegate();
    // The screen claims the failure by answering true; false, or no screen at all, falls through
    // to the message.
    if (d && d->showLoadFailure(error))
        return;
    screen.feedback().showErrorWithMessage(error.message());
}

void TripDetailsPresenter::updateActions()
{
    const std::optional<TripDetailsCodableModel> trip = tripDetails;
    const std::optional<ReservationForDrivers> own = ownReservation();
    const std::optional<qint64> viewerStatus = own ? own->statusId : std::nullopt;
    // An empty optional never equals a number, so a viewer without a reservation, or without a
    // status on it, counts as not rated.
    const bool rated = viewerStatus == static_cast<qint64>(ReservationStatus::ratedByPassenger);
    TripDetailsPresenterDelegate* d = delegate();
    if (!d)
        return;
    TripActionInputs inputs;
    inputs.isRated = rated;
    inputs.viewerReservationStatusId = viewerStatus;
    // With no trip loaded the inputs keep their defaults, and the screen is still updated.
    if (trip) {
        inputs.tripStatusId = trip->tripStatusId;
        inputs.tripTypeId = trip->tripTypeId;
        // A missing seat count is passed on as 0.
        inputs.availableSeats = trip->availableSeat.value_or(0);
        inputs.isDriverArrived = trip->isDriverArrived;
        inputs.reservationPassengerId
            = trip->passengerReservation ? trip->passengerReservation->passengerId : std::nullopt;
        inputs.captainId = trip->driver ? trip->driver->id : std::nullopt;
        inputs.isPassengerAddCompliant = trip->isPassengerAddCompliant;
    }
    d->updateActionButtons(inputs);
    // The screen may have gone while handling the inputs.
    if (TripDetailsPresenterDelegate* again = delegate())
        again->reloadTripDetails();
}

QList<PriceModel> TripDetailsPresenter::billRows() const
{
    const bool captain = AppUser::shared().userType() == UserType::captain;
    // A passenger without a reservation of their own falls through to the same trip-level rows a
    // captain gets.
    if (!captain) {
        if (const std::optional<ReservationForDrivers> own = ownReservation()) {
            // ownReservation gives a value only when tripDetails is set, which is what permits
            // this dereference.
            const bool fullCar
                = TripTypes::ruleType(tripDetails->tripTypeId) != TripTypes::carpooling;
            return own->billRows(fullCar, true);
        }
    }
    if (!tripDetails || !tripDetails->tripCostCalculatorResponse)
        return {};
    return tripDetails->tripCostCalculatorResponse->captainRows();
}

void TripDetailsPresenter::reloadAfterAction()
{
    // Ends the action's loader first, because getTripDetails shows one of its own; the old record
    // stays until the reply arrives.
    dismissLoader();
    getTripDetails();
}

void TripDetailsPresenter::showActionError(const CustomAPIError& error)
{
    dismissLoader();
    showError(error.message());
}
