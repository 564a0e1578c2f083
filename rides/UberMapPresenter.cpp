/*
 * Runs a live ride for its map screen: it holds the trip record, works out from the status which
 * leg, layout or ending applies, and calls the screen through its delegate interface.
 * setDelegate() comes before viewDidLoad(), which fills the screen, loads the first route and
 * starts two repeating timers, one for the captain's position and one for the trip record. Polled
 * records and action replies go through updateTrip(), hub messages through handleTripUpdate(), and
 * both end in applyTripStatus(). That method refreshes the map while the ride is on and stops the
 * timers once it has ended.
 */
#include "rides/UberMapPresenter.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "app/SocketManager.h"
#include "app/core/AnalyticsManager.h"
#include "app/core/AppConstants.h"
#include "app/core/AppNotificationNames.h"
#include "app/core/TripUpdates.h"
#include "auth/core/AppUser.h"
#include "maps/core/GoogleMapsUitils.h"
#include "maps/core/LocationManagerHelper.h"
#include "net/CustomAPIError.h"
#include "net/DriverTripRoutes.h"
#include "net/ReplyHandling.h"
#include "net/TripRoutes.h"
#include "platform/DateExtensions.h"
#include "platform/HubConnection.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/ViewController.h"
#include "rides/core/DriverCurrentLocationCodableModel.h"
#include "trips/core/TripProgressMessage.h"
#include "trips/core/TripStatuses.h"
#include "ui/Localization.h"

#include <cmath>

namespace {

const QString driverTitle = QStringLiteral("Driver");

// Filters status numbers: one that TripStatuses does not list neither replaces the stored record
// nor reaches applyTripStatus().
bool isStatus(qint64 status)
{
    return TripStatuses::fromRawValue(status).has_value();
}

// Both halves must be present: a latitude alone gives no point, rather than a point with a
// longitude of 0.
std::optional<Location> pointOf(std::optional<double> latitude, std::optional<double> longitude)
{
    if (!latitude || !longitude)
        return std::nullopt;
    return Location(*latitude, *longitude);
}

} // namespace

// The two hub handlers capture nothing and pass each message to the shared SocketManager, so they
// may stay registered after this presenter is gone. With no hub connection at this moment none are
// registered, and the trip record still comes in by polling.
UberMapPresenter::UberMapPresenter(
    const TripDetailsCodableModel& trip, bool isCurrentUserDriver, QObject* parent)
    : QObject(parent)
    , tripDetails(trip)
    , isCurrentUserDriver(isCurrentUserDriver)
{
    // The hub client replaces a method's handler, so the shared connection still posts
    // each event once.
    if (HubConnection* hub = SocketManager::shared().hubConnection()) {
        hub->on<UpdateTripForHub>(
            SocketManager::receiveTripUpdate, [](const UpdateTripForHub& update) {
                SocketManager::shared().onReceiveTripUpdate(update);
            });
        hub->on<DriverLocation>(
            SocketManager::receiveDriverLocation, [](const DriverLocation& location) {
                SocketManager::shared().onReceiveDriverLocation(location);
            });
    }
}

// Cancels the timers and drops the observer, so neither calls back into a destroyed presenter.
UberMapPresenter::~UberMapPresenter()
{
    stopTimers();
    NotificationCenter::shared().removeObserver(this);
}

void UberMapPresenter::setDelegate(QObject* screen)
{
    screenRef = ScreenRef<UberMapPresenterDelegate>(screen);
    // A second call must not leave two connections, or each hub update would be applied twice.
    disconnect(&TripUpdates::shared(), nullptr, this, nullptr);
    connect(&TripUpdates::shared(), &TripUpdates::delivered, this,
        [this](QObject* topScreen, const UpdateTripForHub& update) {
            // Updates count only while this ride's screen is the top one. The null test keeps a
            // missing top screen from matching a screen that has already gone.
            if (topScreen && topScreen == screenRef.object())
                handleTripUpdate(update);
        });
}

UberMapPresenterDelegate* UberMapPresenter::screen() const
{
    return screenRef.get();
}

// A missing record or a missing status reads as 1, the same default tripInfo() uses, so callers
// get a plain number to compare.
qint64 UberMapPresenter::statusOrPending() const
{
    return tripDetails ? tripDetails->tripStatusId.value_or(1) : 1;
}

void UberMapPresenter::viewDidLoad()
{
    // The title is built from the optional status, not from the fallback in statusOrPending(), so
    // tripProgressMessage() is told when there is none.
    screenTitle = tripProgressMessage(tripDetails ? tripDetails->tripStatusId : std::nullopt,
        tripDetails && tripDetails->isDriverArrived.value_or(false));
    if (UberMapPresenterDelegate* d = screen()) {
        d->setScreenTitle(screenTitle);
        if (isCurrentUserDriver)
            d->showCaptainLayout();
        else
            d->showPassengerLayout();
    }
    // Comes after the layout call on purpose. A distance reported first would make the screen
    // create its panel hidden, and the layout would then take that panel for one already shown.
    refresh();
    startDriverLocationTimer();
    startTripUpdateTimer();
    // Dropped first, so a repeated viewDidLoad() leaves one observer and one marker move per
    // message.
    NotificationCenter::shared().removeObserver(this, AppNotificationNames::updateDriverLocation);
    NotificationCenter::shared().addObserver(
        this, AppNotificationNames::updateDriverLocation, [this](const Notification& note) {
            if (note.object.canConvert<DriverLocation>())
                didUpdateDriverLocation(note.object.value<DriverLocation>());
        });
}

// Each firing schedules the next one, driverLocationMs ahead, before the tick runs. The repetition
// thus goes on even when the tick gives up for lack of a position or a screen.
void UberMapPresenter::startDriverLocationTimer()
{
    driverLocationTimer.cancel();
    driverLocationTimer = Clock::shared().schedule(driverLocationMs, this, [this] {
        startDriverLocationTimer();
        driverLocationTick();
    });
}

void UberMapPresenter::startTripUpdateTimer()
{
    tripUpdateTimer.cancel();
    tripUpdateTimer = Clock::shared().schedule(tripUpdateMs, this, [this] {
        // Re-armed before the tick, not after: the tick's request cancels this timer and its reply
        // starts a new one. In the other order a timer would run beside the open request. With no
        // trip id the tick sends nothing, and this call alone keeps the repetition going.
        startTripUpdateTimer();
        tripUpdateTick();
    });
}

// Requests already sent are not touched, which is why sendTripRequest() looks at the status again
// before it starts a timer from a reply.
void UberMapPresenter::stopTimers()
{
    driverLocationTimer.cancel();
    driverLocationTimer = {};
    tripUpdateTimer.cancel();
    tripUpdateTimer = {};
}

// Gives the captain's position as a marker, or nothing. On the captain's side it comes from the
// device, done runs before this method returns, and the position also goes out over the hub. On
// the passenger's side it is asked from the server and done runs from the request's callbacks.
// Callers have to cope with both timings.
void UberMapPresenter::refreshDriverPosition(
    std::function<void(const std::optional<MapMarker>&)> done)
{
    if (isCurrentUserDriver) {
        const LocationManagerHelper::Result fix = LocationManagerHelper::shared().currentLocation();
        const Location* location = std::get_if<Location>(&fix);
        if (!location) {
            done(std::nullopt);
            return;
        }
        // A record without a trip id still sends the position, with 0 in place of the id.
        SocketManager::shared().sendDriverLocation(DriverLocation { location->coordinate.latitude(),
            location->coordinate.longitude(), tripDetails ? tripDetails->tripId.value_or(0) : 0 });
        done(MapMarker { *location, driverTitle, QStringLiteral("driver_pin") });
        return;
    }
    if (!tripDetails || !tripDetails->tripId || !tripDetails->driver || !tripDetails->driver->id) {
        done(std::nullopt);
        return;
    }
    // A failed request only yields no marker: the map keeps the last position and no message
    // appears.
    requestModel<DriverCurrentLocationCodableModel>(
        TripRoutes::getCurrentLocationForDriver(*tripDetails->tripId, *tripDetails->driver->id),
        this,
        [this, done](const AnyModel& reply) {
            screenRef.feedback().dismissLoader();
            const auto where = reply.as<DriverCurrentLocationCodableModel>();
            // A reply without both coordinates is no position: the captain is not put
            // at 0, 0.
            if (!where || !where->currentLatitude || !where->currentLongitude) {
                done(std::nullopt);
                return;
            }
            done(MapMarker { Location(*where->currentLatitude, *where->currentLongitude),
                driverTitle, QStringLiteral("car_icon") });
        },
        [done](const CustomAPIError&) { done(std::nullopt); });
}

// Loads the route of the current leg once and afterwards only moves the captain's marker. The
// target is the pickup point while pending and the destination once started; other statuses have
// no target and leave the map alone.
void UberMapPresenter::refresh()
{
    if (!tripDetails || !isStatus(statusOrPending()))
        return;
    refreshDriverPosition([this](const std::optional<MapMarker>& marker) {
        if (!marker || !tripDetails)
            return;
        // Read here rather than before the request, because the position may arrive after the
        // status has changed; the leg then fits the new status.
        const qint64 status = statusOrPending();
        std::optional<Location> target;
        if (status == TripStatuses::pending)
            target = sourceLocation();
        else if (status == TripStatuses::started)
            target = destinationLocation();
        if (!target)
            return;
        const DrawnRouteType leg
            = status == TripStatuses::pending ? DrawnRouteType::pending : DrawnRouteType::started;
        // Pending seen twice loads one route and moves the marker the second time. The change to
        // started no longer matches and loads the other leg.
        if (currentDrawnRoute == leg) {
            if (UberMapPresenterDelegate* d = screen())
                d->updateSourceMarker(marker->location, marker->title, marker->icon);
            return;
        }
        // Set before the route arrives, so a refresh during the load does not start a second one.
        currentDrawnRoute = leg;
        loadRoute(leg == DrawnRouteType::pending ? tripDetails->driverToPassengerRoute
                                                 : tripDetails->fromToRoute,
            marker->location, *target);
    });
}

// Tries three steps in order: the route at the address stored in the trip record, then a route
// requested for the two points, and if both fail just the two markers on a cleared map. In the
// last case legs keeps its former value and the distance text is not touched.
void UberMapPresenter::loadRoute(
    const std::optional<QString>& address, const Location& driver, const Location& target)
{
    GoogleMapsUitils::getDistanceTime(
        address,
        [this, driver, target](const Legs& leg, const std::optional<QString>& points) {
            routeLoaded(leg, points, driver, target);
        },
        [this, driver, target](const std::optional<QString>&) {
            GoogleMapsUitils::getRouteIfFarEnough(
                driver, target,
                [this, driver, target](const Legs& leg, const std::optional<QString>& points) {
                    routeLoaded(leg, points, driver, target);
                },
                [this, driver, target](const std::optional<QString>&) {
                    if (UberMapPresenterDelegate* d = screen()) {
                        d->clearRoute();
                        d->updateSourceMarker(
                            driver, QStringLiteral("Source"), QStringLiteral("car_icon"));
                        d->updateDestinationMarker(
                            target, QStringLiteral("Destination"), QStringLiteral("user_pin"));
                    }
                },
                this);
        },
        this);
}

void UberMapPresenter::routeLoaded(const Legs& leg, const std::optional<QString>& points,
    const Location& driver, const Location& target)
{
    UberMapPresenterDelegate* d = screen();
    // Without points the line already on the map stays, while the distance and the markers are
    // still updated.
    if (d && points) {
        // Clearing takes the markers away too, so they are placed again at the end of this method.
        d->clearRoute();
        d->drawRoute(*points, driver, target);
    }
    legs = leg;
    showRouteInfo();
    // Asked for again, since the screen is held weakly and may have gone during the calls above.
    if ((d = screen())) {
        d->updateSourceMarker(driver, QStringLiteral("Source"), QStringLiteral("car_icon"));
        d->updateDestinationMarker(
            target, QStringLiteral("Destination"), QStringLiteral("user_pin"));
    }
}

// Turns seconds into minutes and metres into whole kilometres: 90 seconds give 1.5 minutes, 1499
// metres give 1 km and 1500 give 2. A missing value counts as 0.
void UberMapPresenter::showRouteInfo()
{
    double minutes = 0;
    double kilometres = 0;
    if (legs && legs->duration && legs->duration->value)
        minutes = *legs->duration->value / 60.0;
    if (legs && legs->distance && legs->distance->value)
        kilometres = std::round(*legs->distance->value / 1000.0);
    qint64 status = statusOrPending();
    // An unlisted number is reported as pending, so the screen receives a listed status.
    if (!isStatus(status))
        status = TripStatuses::pending;
    if (UberMapPresenterDelegate* d = screen())
        d->updateRouteInfo(status, kilometres, minutes);
}

void UberMapPresenter::driverLocationTick()
{
    refreshDriverPosition([this](const std::optional<MapMarker>& marker) {
        if (!marker)
            return;
        UberMapPresenterDelegate* d = screen();
        if (!d)
            return;
        d->updateSourceMarker(marker->location, marker->title, marker->icon);
        // The captain's action button is unlocked only while the ride is pending and has a pickup
        // point. The status is compared as an optional, so a missing one does not count as
        // pending.
        if (tripDetails && tripDetails->tripStatusId == TripStatuses::pending
            && tripDetails->fromLatitude && tripDetails->fromLongitude)
            d->enableTripActionButton();
    });
}

// Moves the marker at once, without waiting for the next position tick. Positions of other trips
// are dropped by id, and a record without an id accepts none.
void UberMapPresenter::didUpdateDriverLocation(const DriverLocation& location)
{
    if (!tripDetails || !tripDetails->tripId || *tripDetails->tripId != location.tripId)
        return;
    if (UberMapPresenterDelegate* d = screen())
        d->updateSourceMarker(Location(location.latitude, location.longitude), driverTitle,
            QStringLiteral("car_icon"));
}

// Reads the record again without a loader. The signed-in user's type, not isCurrentUserDriver,
// picks between the captain's and the passenger's request.
void UberMapPresenter::tripUpdateTick()
{
    if (!tripDetails || !tripDetails->tripId)
        return;
    const qint64 id = *tripDetails->tripId;
    if (AppUser::shared().userType() == UserType::captain)
        sendTripRequest(TripRoutes::getDriverTripDetails(id), false);
    else
        sendTripRequest(TripRoutes::getTripDetailsForPassenger(id), false);
}

// Common path for the poll and the captain's actions: each of these requests is answered with a
// full trip record, so an action takes effect on screen the same way as a poll.
void UberMapPresenter::sendTripRequest(const URLRequestBuilder& route, bool showsLoader)
{
    // The poll rests while a request is open, so the next one comes a full tripUpdateMs after the
    // reply.
    tripUpdateTimer.cancel();
    tripUpdateTimer = {};
    if (showsLoader) {
        screenRef.feedback().showLoader();
    }
    requestModel<TripDetailsCodableModel>(
        route, this,
        [this](const AnyModel& reply) {
            screenRef.feedback().dismissLoader();
            const std::optional<TripDetailsCodableModel> record
                = reply.as<TripDetailsCodableModel>();
            if (!record)
                return;
            // This may turn the record away; the status read below is then the former one, and it
            // decides whether polling goes on.
            updateTrip(*record);
            // A finished or cancelled ride stopped the timers for good.
            const qint64 status = statusOrPending();
            if (status != TripStatuses::finished && status != TripStatuses::canceled
                && status != TripStatuses::canceledWithoutReservation
                && status != TripStatuses::canceledByPassenger)
                startTripUpdateTimer();
        },
        [this](const CustomAPIError& error) {
            screenRef.feedback().dismissLoader();
            screenRef.feedback().showErrorWithMessage(error.message());
            // An error does not end the ride: the poll starts again and asks anew after
            // tripUpdateMs.
            startTripUpdateTimer();
        });
}

// Takes a record only if it is for this trip and has a listed status, then replaces the whole
// stored one. Two missing ids compare equal, so a record without an id passes only when the stored
// one has none either.
void UberMapPresenter::updateTrip(const TripDetailsCodableModel& record)
{
    const std::optional<qint64> current = tripDetails ? tripDetails->tripId : std::nullopt;
    if (!tripDetails && record.tripId)
        return;
    if (record.tripId != current)
        return;
    if (!record.tripStatusId || !isStatus(*record.tripStatusId))
        return;
    // Stored before the status is applied, because applyTripStatus() and the screen build the
    // title, the bill and the panels from tripDetails.
    tripDetails = record;
    applyTripStatus(*record.tripStatusId);
}

// A hub message carries only part of the trip, so its fields are copied into the stored record and
// the rest, such as the captain and the route's end points, stays. The fields are overwritten, not
// merged: a message without an arrival date removes the stored one.
void UberMapPresenter::handleTripUpdate(const UpdateTripForHub& update)
{
    const std::optional<qint64> current = tripDetails ? tripDetails->tripId : std::nullopt;
    if (update.tripId != current)
        return;
    if (!update.tripStatusId || !isStatus(*update.tripStatusId))
        return;
    if (tripDetails) {
        tripDetails->tripStatusId = update.tripStatusId;
        tripDetails->arrivedDate = update.arrivedDate;
        tripDetails->arrivedLatitude = update.arrivedLatitude;
        tripDetails->arrivedLongitude = update.arrivedLongitude;
        tripDetails->tripCostCalculatorResponse = update.tripCostCalculatorResponse;
        tripDetails->isDriverArrived = update.isDriverArrived;
    }
    applyTripStatus(*update.tripStatusId);
}

// Pending fills the layout again, started keeps the panel and turns to the next leg, finished ends
// in the bill, and the cancelled statuses leave the ride. Polls can report the same status many
// times; for pending and started, currentDrawnRoute keeps that from loading the route anew.
void UberMapPresenter::applyTripStatus(qint64 status)
{
    // Stored even where the title is not set directly, because the screen's refreshPopup() reads
    // it from screenTitle.
    screenTitle
        = tripProgressMessage(status, tripDetails && tripDetails->isDriverArrived.value_or(false));
    UberMapPresenterDelegate* d = screen();
    switch (status) {
    case TripStatuses::pending:
        if (d) {
            d->setScreenTitle(screenTitle);
            if (isCurrentUserDriver)
                d->showCaptainLayout();
            else
                d->showPassengerLayout();
        }
        refresh();
        if ((d = screen()))
            d->refreshPopup();
        return;
    case TripStatuses::started:
        refresh();
        if ((d = screen()))
            d->refreshPopup();
        return;
    case TripStatuses::finished:
        // Stopped before the bill appears, so that the poll does not report the finished ride
        // again.
        stopTimers();
        postTripListsRefresh();
        if (d)
            d->showBill(
                tripDetails ? tripDetails->billRows(isCurrentUserDriver) : QList<PriceModel>());
        return;
    case TripStatuses::created:
        return;
    case TripStatuses::canceled:
    case TripStatuses::canceledWithoutReservation:
    case TripStatuses::canceledByPassenger:
        stopTimers();
        postTripListsRefresh();
        if (d)
            d->popToRoot();
        return;
    default:
        return;
    }
}

void UberMapPresenter::postTripListsRefresh()
{
    // The trips lists were last read while the ride ran: an ended ride moves to the previous
    // ones, so they read again.
    NotificationCenter::shared().post(isCurrentUserDriver
            ? AppNotificationNames::refreshTripsForDriverNotification
            : AppNotificationNames::refreshReservationsForPassengerNotification);
}

// Nothing changes locally when the captain reports his arrival. The panel follows only when the
// server's record comes back through updateTrip().
void UberMapPresenter::arrivedToPickup()
{
    const LocationManagerHelper::Result fix = LocationManagerHelper::shared().currentLocation();
    if (const auto* error = std::get_if<LocationManagerHelper::LocationError>(&fix)) {
        screenRef.feedback().showErrorWithMessage(error->description());
        return;
    }
    if (!tripDetails || !tripDetails->tripId)
        return;
    // The error case has returned above, so a Location is held here; std::get would throw
    // otherwise.
    const Location& at = std::get<Location>(fix);
    sendTripRequest(DriverTripRoutes::ArrivedToPickUpPoint(
                        *tripDetails->tripId, at.coordinate.latitude(), at.coordinate.longitude()),
        true);
}

// Only finishing needs the captain's position: without one the request is not sent and the ride
// stays as it is. Other statuses go out with both coordinates empty.
void UberMapPresenter::changeTripStatus(qint64 statusId)
{
    if (!tripDetails || !tripDetails->tripId)
        return;
    std::optional<double> latitude;
    std::optional<double> longitude;
    if (statusId == TripStatuses::finished) {
        const LocationManagerHelper::Result fix = LocationManagerHelper::shared().currentLocation();
        const Location* at = std::get_if<Location>(&fix);
        if (!at) {
            screenRef.feedback().showErrorWithMessage(
                L(QStringLiteral("enable_your_location_to_finish_trip")));
            return;
        }
        latitude = at->coordinate.latitude();
        longitude = at->coordinate.longitude();
    }
    sendTripRequest(
        TripRoutes::updateTripStatus(*tripDetails->tripId, statusId, latitude, longitude), true);
}

// Needs the passenger's reservation id, not the trip id. The reason's id goes to the server and
// its text only to analytics. The text is nameLT, else nameEN, else empty; an id that is not in
// the loaded list also gives an empty text and does not stop the cancellation.
void UberMapPresenter::cancelTrip(qint64 reasonId)
{
    if (!tripDetails || !tripDetails->passengerReservation
        || !tripDetails->passengerReservation->id)
        return;
    QString reason;
    const std::optional<MetaDataModel>& metadata = AppConstants::shared().appMetaData;
    if (metadata && metadata->cancelationReasons) {
        for (const BaseNameModel& entry : *metadata->cancelationReasons) {
            if (entry.id && *entry.id == reasonId) {
                reason = entry.nameLT.value_or(entry.nameEN.value_or(QString()));
                break;
            }
        }
    }
    sendCancelRequest(
        UberRoutes::CancelReservationForPassenger(*tripDetails->passengerReservation->id, reasonId),
        reason, true);
}

// Shared by both sides: the passenger cancels a reservation with analytics on, the captain's panel
// cancels the trip with them off. On failure the timers keep running and the ride stays on screen.
void UberMapPresenter::sendCancelRequest(
    const UberRoutes& route, const QString& reasonText, bool logsAnalytics)
{
    screenRef.feedback().showLoader();
    requestModel<bool>(
        route, this,
        [this, reasonText, logsAnalytics](const AnyModel&) {
            screenRef.feedback().dismissLoader();
            if (logsAnalytics) {
                // Taken from the record as it is when the reply arrives, not as it was at the tap.
                QVariantMap properties = tripDetails
                    ? tripDetails->analyticsProperties(isCurrentUserDriver)
                    : QVariantMap();
                properties.insert(QStringLiteral("CancellationReason"), reasonText);
                AnalyticsManager::track(AnalyticsEvent::rideCancelled, properties);
            }
            // Comes before popToRoot(), so no new poll starts while the screen is leaving.
            stopTimers();
            if (UberMapPresenterDelegate* d = screen())
                d->popToRoot();
        },
        [this](const CustomAPIError& error) {
            screenRef.feedback().dismissLoader();
            screenRef.feedback().showErrorWithMessage(error.message());
        });
}

std::optional<Location> UberMapPresenter::sourceLocation() const
{
    return tripDetails ? pointOf(tripDetails->fromLatitude, tripDetails->fromLongitude)
                       : std::nullopt;
}

std::optional<Location> UberMapPresenter::destinationLocation() const
{
    return tripDetails ? pointOf(tripDetails->toLatitude, tripDetails->toLongitude) : std::nullopt;
}

// Empty unless the captain is marked as arrived and a date is there, so a date on its own does not
// count as an arrival.
std::optional<QDateTime> UberMapPresenter::arrivedDate() const
{
    if (!tripDetails || !tripDetails->isDriverArrived.value_or(false) || !tripDetails->arrivedDate)
        return std::nullopt;
    return DateExtensions::toDate(*tripDetails->arrivedDate, DateExtensions::serverFormat, true);
}

// A copy with defaults filled in: a missing status is 1, missing captions are empty and a missing
// arrival flag is false. The screen can hand these to its panels without checks of its own.
UberTripInfo UberMapPresenter::tripInfo() const
{
    UberTripInfo info;
    if (tripDetails) {
        info.tripStatus = tripDetails->tripStatusId.value_or(1);
        info.isArrivedToPickup = tripDetails->isDriverArrived.value_or(false);
        info.fromCaptain = tripDetails->fromCaption.value_or(QString());
        info.toCaptain = tripDetails->toCaption.value_or(QString());
    }
    info.arrivedDate = arrivedDate();
    return info;
}

// An absent or empty list gives a default-built reservation, since first() must not be called on
// an empty list.
ReservationForDrivers UberMapPresenter::firstReservation() const
{
    if (!tripDetails || !tripDetails->reservationForDrivers
        || tripDetails->reservationForDrivers->isEmpty())
        return {};
    return tripDetails->reservationForDrivers->first();
}

void UberMapPresenter::callCaptain()
{
    if (!tripDetails || !tripDetails->driver)
        return;
    UberMapPresenterDelegate* d = screen();
    // The screen may have gone by now, and nullptr then stands for no screen.
    Helper::callPhone(tripDetails->driver->fullPhoneNumber(), d ? d->screen() : nullptr);
}

void UberMapPresenter::callPassenger()
{
    // The layout can show an empty card, but a call needs a real reservation, so the list is
    // tested before firstReservation() is used.
    if (!tripDetails || !tripDetails->reservationForDrivers
        || tripDetails->reservationForDrivers->isEmpty())
        return;
    UberMapPresenterDelegate* d = screen();
    Helper::callPhone(firstReservation().fullPhoneNumber(), d ? d->screen() : nullptr);
}

void UberMapPresenter::openChatWithCaptain()
{
    if (!tripDetails || !tripDetails->driver)
        return;
    const TripDriverModel& driver = *tripDetails->driver;
    // Filled by position, so the order has to match ChatPartner: photo, name, identity id, id,
    // trip id.
    ChatPartner partner { driver.profilePhoto, driver.name, driver.identityId, driver.id,
        tripDetails->tripId };
    if (UberMapPresenterDelegate* d = screen())
        d->openChat(partner);
}

void UberMapPresenter::openChatWithPassenger()
{
    if (!tripDetails || !tripDetails->reservationForDrivers
        || tripDetails->reservationForDrivers->isEmpty())
        return;
    const ReservationForDrivers reservation = firstReservation();
    // The trip id comes from the reservation here, while the chat with the captain takes it from
    // the trip record.
    ChatPartner partner { reservation.passengerProfilePhoto, reservation.passengerName,
        reservation.passengerIdentityId, reservation.passengerId, reservation.tripId };
    if (UberMapPresenterDelegate* d = screen())
        d->openChat(partner);
}
