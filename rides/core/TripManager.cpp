/*
 * Drives the captain's periodic work. Three self-renewing timers send requests, and their replies
 * update tripId and hasRunningTrip or go to the delegate and its screen. Those two fields and
 * isEnabledToReceiveTrips steer the rest: they decide which position fixes are posted, whether a
 * push is accepted, and whether offers and the queue place are polled. checkDriverStartedTrip is
 * where the trip fields are written, so a started trip takes effect here when its reply arrives.
 * Queue requests end in reportQueue or reportQueueError, which do nothing without a delegate.
 */
#include "rides/core/TripManager.h"

#include "app/core/AppConstants.h"
#include "auth/core/AppUser.h"
#include "net/KeychainService.h"
#include "net/NetHooks.h"
#include "net/ReplyHandling.h"
#include "net/TripRoutes.h"
#include "net/VextaRoutes.h"
#include "rides/core/DriverMainPresenter.h"
#include "rides/core/ReservePlaceModel.h"

#include <QLocale>
#include <QTimeZone>
#include <cmath>
#include <memory>

TripManager& TripManager::shared()
{
    static TripManager* instance = new TripManager; // lives for the whole run
    return *instance;
}

TripManager::TripManager()
{
    // Copied once, when the instance is first created, and false when there is no user or the
    // setting is absent. Later changes to the user must be written to the flag separately;
    // reserve() reads the user's own value again.
    const std::optional<UserModel>& user = AppUser::shared().userData();
    isEnabledToReceiveTrips = user && user->acceptOfferTrips.value_or(false);
}

bool TripManager::isCaptain()
{
    return AppUser::shared().userType() == UserType::captain;
}

// delegate is a QPointer and turns null when the presenter is destroyed, so the screen is looked
// up anew at each use and callers test the result for null.
DriverMainPresenterDelegate* TripManager::screen() const
{
    return delegate ? delegate->screen() : nullptr;
}

bool TripManager::acceptsPush(bool positionReport) const
{
    if (!AppUser::shared().isLogin() || !isCaptain())
        return false;
    // A push that is not a position report passes for any logged-in captain, even one who is
    // unavailable and has no trip. With positionReport true, the same captain gets false.
    return !positionReport || isEnabledToReceiveTrips || hasRunningTrip;
}

// --- timers

void TripManager::repeat(Clock::Handle& timer, void (TripManager::*tick)())
{
    // Each firing schedules its successor before it runs the tick, so a cancel made inside the
    // tick hits the new handle and really ends the chain. The lambda keeps a reference to the
    // handle member, which stays valid because the shared instance is never deleted.
    timer = Clock::shared().schedule(tickMs, this, [this, &timer, tick] {
        repeat(timer, tick);
        (this->*tick)();
    });
}

void TripManager::startTimers()
{
    // Cancelling comes first because repeat() overwrites the handles. The first ticks come one
    // tickMs after this call, not at once.
    tripCheckTimer.cancel();
    currentTripTimer.cancel();
    queueCheckTimer.cancel();
    repeat(tripCheckTimer, &TripManager::tripCheckTick);
    repeat(currentTripTimer, &TripManager::currentTripTick);
    repeat(queueCheckTimer, &TripManager::queueCheckTick);
}

void TripManager::tripCheckTick()
{
    if (isCaptain())
        checkDriverStartedTrip();
}

void TripManager::currentTripTick()
{
    if (isCaptain())
        getCurrentrunningTripForDriver(true);
}

void TripManager::queueCheckTick()
{
    // A captain with a running trip neither waits in the queue nor gets offers, so polling pauses
    // until checkDriverStartedTrip clears hasRunningTrip.
    if (!isCaptain() || !isEnabledToReceiveTrips || hasRunningTrip)
        return;
    // The queue place needs no position and is refreshed even when the fix below is an error.
    // Offers are skipped silently in that case, until the next tick.
    getReservedPlace();
    const LocationManagerHelper::Result fix = LocationManagerHelper::shared().currentLocation();
    if (const auto* location = std::get_if<Location>(&fix))
        getNearbyOfferTrips(location->coordinate.latitude(), location->coordinate.longitude());
}

void TripManager::stopAll()
{
    tripCheckTimer.cancel();
    tripCheckTimer = {};
    LocationManagerHelper::shared().stopUpdating();
    queueCheckTimer.cancel();
    queueCheckTimer = {};
    currentTripTimer.cancel();
    currentTripTimer = {};
}

// --- position

void TripManager::handleLocationUpdate(const LocationManagerHelper::Result& result)
{
    if (!isCaptain())
        return;
    // A failed fix is shown to the captain and ends the handling. Past this block the variant
    // holds a Location, which std::get below relies on.
    if (const auto* error = std::get_if<LocationManagerHelper::LocationError>(&result)) {
        if (delegate)
            delegate->feedback().showErrorWithMessage(error->description());
        return;
    }
    const Location& fix = std::get<Location>(result);
    if (DriverMainPresenterDelegate* s = screen())
        s->centerMapOnUserLocation(fix);
    const LocationManagerHelper& service = LocationManagerHelper::shared();
    // During a trip every fix is posted. Otherwise an available captain's fixes are thinned when
    // they come often: with an interval of 10, tickCounter 3 and 6 are posted while 4 and 5 are
    // skipped; with an interval of 30 or more each one goes out.
    if (hasRunningTrip
        || (isEnabledToReceiveTrips && (service.interval >= 30 || service.tickCounter % 3 == 0)))
        postCurrentLocation(fix.coordinate);
}

void TripManager::postCurrentLocation(const QGeoCoordinate& location)
{
    // The English locale keeps the digits and format independent of the device's language. The
    // time is converted to UTC and the text carries no offset: 15:30:00 at UTC+3 is sent as
    // 12:30:00.
    const QString now
        = QLocale(QLocale::English)
              .toString(Clock::shared().currentDateTime().toTimeZone(QTimeZone::utc()),
                  QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    const Parameters params {
        { QStringLiteral("dateTime"), now },
        { QStringLiteral("Latitude"), location.latitude() },
        { QStringLiteral("Longitude"), location.longitude() },
        { QStringLiteral("tripId"), tripId },
    };
    // Both outcomes are ignored, since a later fix brings a newer position anyway.
    requestModel<bool>(
        VextaRoutes::addCurrentLocation(params), this, [](const AnyModel&) {},
        [](const CustomAPIError&) {});
}

void TripManager::checkDriverStartedTrip()
{
    requestModel<qint64>(
        VextaRoutes::checkDriverStartedTrip(), this,
        [this](const AnyModel& reply) {
            // A missing number and 0 both mean no started trip. A reply of 41 sets tripId to 41,
            // sends the position with that id and makes later fixes go out unthinned. A failed
            // request changes nothing, so a running trip survives a network error.
            const std::optional<qint64> started = reply.as<qint64>();
            if (started && *started != 0) {
                tripId = *started;
                sendDriverLocation(tripId);
                hasRunningTrip = true;
                return;
            }
            tripId = 0;
            hasRunningTrip = false;
            // The first answer without a trip fetches the queue place once, even for a captain who
            // is not available and whom queueCheckTick would pass over. While a trip runs the flag
            // stays set, so the fetch happens after it ends.
            if (isFirstTime) {
                getReservedPlace();
                isFirstTime = false;
            }
        },
        [](const CustomAPIError&) {});
}

void TripManager::sendDriverLocation(qint64 id)
{
    const LocationManagerHelper::Result fix = LocationManagerHelper::shared().currentLocation();
    if (const auto* error = std::get_if<LocationManagerHelper::LocationError>(&fix)) {
        reportQueueError(error->description());
        return;
    }
    const Location& location = std::get<Location>(fix);
    // An empty std::function throws when called, so an uninstalled hook is tested for first. The
    // hook's result is not used.
    if (shellHooks().sendDriverLocation)
        shellHooks().sendDriverLocation(
            DriverLocation { location.coordinate.latitude(), location.coordinate.longitude(), id });
}

void TripManager::getNearbyOfferTrips(double latitude, double longitude)
{
    // Without a stored user token no request is made.
    const std::optional<QString> token = KeychainService::load(KeychainService::userTokenKey);
    if (!token || token->isEmpty())
        return;
    const Parameters params {
        { QStringLiteral("Latitude"), latitude },
        { QStringLiteral("Longitude"), longitude },
    };
    requestModel<QList<OfferTripCodableModel>>(
        VextaRoutes::GetArroundMeOfferTrips(params), this,
        [this](const AnyModel& reply) {
            const std::optional<QList<OfferTripCodableModel>> offers
                = reply.as<QList<OfferTripCodableModel>>();
            // An empty list opens no popup, so a tick that finds no offers leaves the screen
            // alone.
            if (offers && !offers->isEmpty() && shellHooks().showOfferTripPopup)
                shellHooks().showOfferTripPopup(*offers);
        },
        [](const CustomAPIError&) {});
}

void TripManager::getCurrentrunningTripForDriver(bool)
{
    requestModel<TripDetailsCodableModel>(
        TripRoutes::getCurrentStartedTripForDriver(), this,
        [this](const AnyModel& reply) {
            const std::optional<TripDetailsCodableModel> trip = reply.as<TripDetailsCodableModel>();
            // The button is shown only for a reply that holds a trip; an empty reply and a failed
            // request both hide it.
            if (!trip) {
                if (DriverMainPresenterDelegate* s = screen())
                    s->setCurrentTripButtonHidden(true);
                return;
            }
            if (DriverMainPresenterDelegate* s = screen())
                s->setCurrentTripButtonHidden(false);
            if (delegate)
                delegate->currentTrip = trip;
        },
        [this](const CustomAPIError&) {
            if (DriverMainPresenterDelegate* s = screen())
                s->setCurrentTripButtonHidden(true);
        });
}

void TripManager::requestSingleLocation(
    QObject* target, std::function<void(QGeoCoordinate)> onLocation)
{
    LocationManagerHelper& service = LocationManagerHelper::shared();
    service.requestAuthorizationAndStart();
    // The slot has to disconnect itself, but its connection is known only after connect() returns.
    // The shared pointer lets the lambda hold a place that is filled in afterwards.
    auto first = std::make_shared<QMetaObject::Connection>();
    QPointer<QObject> receiver(target);
    *first = connect(&service, &LocationManagerHelper::locationUpdates, target ? target : this,
        [first, receiver, hasTarget = target != nullptr, onLocation](const Location& fix) {
            // Disconnecting before the callback keeps a further fix, even one emitted while
            // onLocation runs, from calling it twice. hasTarget tells a target that has died from
            // one that was never given, as receiver is null in both cases.
            disconnect(*first);
            if ((hasTarget && !receiver) || !onLocation)
                return;
            onLocation(fix.coordinate);
        });
}

// --- airport queue

void TripManager::registerInQueue()
{
    if (!isEnabledToReceiveTrips) {
        reportQueueError(NetHooks::tr(QStringLiteral("be_avilable_to_reserve_your_place")));
        return;
    }
    const LocationManagerHelper::Result fix = LocationManagerHelper::shared().currentLocation();
    if (const auto* error = std::get_if<LocationManagerHelper::LocationError>(&fix)) {
        reportQueueError(error->description());
        return;
    }
    const QGeoCoordinate at = std::get<Location>(fix).coordinate;
    // Without metadata or settings the search is skipped and the captain gets the out-of-range
    // message.
    const std::optional<MetaDataModel>& meta = AppConstants::shared().appMetaData;
    if (meta && meta->systemSettings) {
        for (const SystemSettings& row : *meta->systemSettings) {
            // Written as "not within" so that a NaN anywhere disqualifies the row.
            if (row.isZoone.value_or(false) || !row.vextaLatitude || !row.vextaLongitude
                || !row.vextaRadiusInMeters || !(std::abs(*row.vextaLatitude) <= 90)
                || !(std::abs(*row.vextaLongitude) <= 180))
                continue;
            // distanceTo returns 0 for an invalid coordinate, so without the range checks above a
            // row with latitude 95 would seem to lie exactly where the captain stands.
            const double metres
                = at.distanceTo(QGeoCoordinate(*row.vextaLatitude, *row.vextaLongitude));
            // The edge belongs to the zone: with a radius of 3000, a distance of 3000 is inside
            // and 3000.5 is outside.
            if (!(metres <= *row.vextaRadiusInMeters))
                continue;
            // The first zone the captain is in decides, even one the server gave no id.
            if (row.id)
                reserve(*row.id, at);
            // Leaving here also skips the out-of-range message below.
            return;
        }
    }
    reportQueueError(NetHooks::tr(QStringLiteral("not_in_airport_range")));
}

void TripManager::reserve(qint64 airportId, const QGeoCoordinate& at)
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    // acceptOfferTrips is optional, and comparing it with true rejects an absent value as well as
    // false. Besides the message, the refusal clears the shown place and enables the buttons
    // again.
    if (!user || user->acceptOfferTrips != true) {
        reportQueueError(NetHooks::tr(QStringLiteral("be_avilable_to_reserve_your_place")));
        reportQueue(false, std::nullopt, true);
        enableQueueButtons();
        return;
    }
    const Parameters body {
        { QStringLiteral("AirportId"), airportId },
        { QStringLiteral("Latitude"), at.latitude() },
        { QStringLiteral("Longitude"), at.longitude() },
    };
    requestModel<qint64>(
        VextaRoutes::ReservePlace(body), this,
        [this](const AnyModel& reply) {
            const std::optional<qint64> place = reply.as<qint64>();
            // A reply without a number counts as having no place and is reported that way, not as
            // an error.
            if (place)
                reportQueue(true, place, false);
            else
                reportQueue(false, std::nullopt, true);
            enableQueueButtons();
        },
        [this](const CustomAPIError& error) { reportQueueError(error.message()); });
}

void TripManager::getReservedPlace()
{
    requestModel<ReservePlaceModel>(
        VextaRoutes::GetReservedPlace(), this,
        [this](const AnyModel& reply) {
            const std::optional<ReservePlaceModel> place = reply.as<ReservePlaceModel>();
            // A reply can arrive without a place number, which means the same here as no reply
            // model. A failed request leaves the shown place as it was.
            if (place && place->placeNumber)
                reportQueue(true, place->placeNumber, false);
            else
                reportQueue(false, std::nullopt, true);
            enableQueueButtons();
        },
        [](const CustomAPIError&) {});
}

// Callers pass one of two combinations: true with a number and isNil false, or false with no
// number and isNil true.
void TripManager::reportQueue(bool hasPlace, std::optional<qint64> placeNumber, bool isNil)
{
    if (delegate)
        delegate->showQueueNumber(hasPlace, placeNumber, isNil);
}

// Also carries the location error of sendDriverLocation, so not every message here comes from a
// queue action.
void TripManager::reportQueueError(const QString& message)
{
    if (delegate)
        delegate->showQueueError(message);
}

void TripManager::enableQueueButtons()
{
    if (DriverMainPresenterDelegate* s = screen())
        s->enableQueueButtons();
}
