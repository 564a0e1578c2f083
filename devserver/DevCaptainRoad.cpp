/*
 * Hub calls and a one-second timer meet here in the shared captains' state. Each valid location
 * call stores a captain's position and moves the driver on his trip; each tick walks those
 * positions and sends an offer to captains who have stayed free long enough. An offer is stored
 * before it is pushed over the hub, and while it is open it keeps its captain from counting as
 * free.
 */
#include "devserver/DevCaptainRoad.h"

#include "devserver/DevHub.h"
#include "devserver/DevState.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

DevCaptainRoad::DevCaptainRoad(
    DevState& state, DevHub& hub, std::function<QString()> origin, QObject* parent)
    : QObject(parent)
    , state(state)
    , origin(std::move(origin))
{
    // Only the interval is set here; ticks begin once setOfferDelayMs gets a positive delay.
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &DevCaptainRoad::check);
    connect(&hub, &DevHub::invoked, this, &DevCaptainRoad::receive);
}

void DevCaptainRoad::setOfferDelayMs(int ms)
{
    delayMs = ms;
    // Waits already running are dropped, so each captain's wait starts afresh under the new delay.
    eligibleSince.clear();
    if (ms > 0)
        timer.start();
    else
        timer.stop();
}

qint64 DevCaptainRoad::offerTo(int userId)
{
    if (!state.captains.positions.contains(userId))
        return 0;
    const DevCaptains::Position at = state.captains.positions.value(userId);
    QJsonObject offer = state.captains.makeOffer(userId, at.latitude, at.longitude);
    // The app loads photos from whole addresses only.
    if (origin) {
        const QString photo = origin() + offer.value("PassengerImagePath").toString();
        offer.insert("PassengerImagePath", photo);
        // makeOffer has already stored its own copy, so the whole address must be written back for
        // later readers to see what the hub sends.
        state.captains.offers[offer.value("Id").toInteger()].record = offer;
    }
    if (state.hubSendToUser)
        state.hubSendToUser(userId, QStringLiteral("ReceiveTripRequest"), QJsonArray { offer });
    // The next wait starts only when check finds him free again, so with a 5 s delay the next
    // timed offer comes at least 65 s after this one.
    eligibleSince.remove(userId);
    return offer.value("Id").toInteger();
}

bool DevCaptainRoad::isFree(int userId) const
{
    const std::optional<DevUser> user = state.accounts.user(userId);
    if (!user || !user->profile.value("AcceptOfferTrips").toBool()
        || !state.captains.positions.contains(userId) || state.captains.openOfferFor(userId))
        return false;
    if (!state.captains.acceptedTrips.contains(userId))
        return true;
    const std::optional<QJsonObject> trip
        = state.trips.trip(state.captains.acceptedTrips.value(userId));
    // A trip that can no longer be found counts as status 0 and does not hold him back.
    const qint64 status = trip ? trip->value("TripStatusId").toInteger() : 0;
    if (status == 1 || status == 2)
        return false;
    if (status != 3)
        return true;
    // Finished: the bill and the rating come first, so no offer covers them.
    const QJsonArray reservations = trip->value("ReservationForDrivers").toArray();
    const bool rated = !reservations.isEmpty()
        && reservations.first().toObject().value("RatedByDriver").toBool();
    QDateTime ended = QDateTime::fromString(
        trip->value("EndDateTime").toString(), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    // The parsed text has no zone; this marks it as UTC without shifting the hour.
    ended.setTimeZone(QTimeZone::utc());
    return rated || !ended.isValid()
        || ended.msecsTo(QDateTime::currentDateTimeUtc()) >= billTimeMs;
}

void DevCaptainRoad::check()
{
    const qint64 now = state.captains.now().toMSecsSinceEpoch();
    for (auto it = state.captains.positions.cbegin(); it != state.captains.positions.cend(); ++it) {
        const int captain = it.key();
        if (!isFree(captain)) {
            eligibleSince.remove(captain);
            continue;
        }
        // The first tick that finds him free only starts his wait.
        if (!eligibleSince.contains(captain)) {
            eligibleSince.insert(captain, now);
            continue;
        }
        if (now - eligibleSince.value(captain) >= delayMs)
            offerTo(captain);
    }
}

void DevCaptainRoad::receive(const DevInvocation& invocation)
{
    if (invocation.target != u"SendDriverLocation" || invocation.arguments.isEmpty())
        return;
    const std::optional<int> captain = invocation.userId;
    const QJsonObject location = invocation.arguments.first().toObject();
    // Missing or textual coordinates would otherwise read as 0 and put him at 0, 0.
    if (!captain || !location.value("Latitude").isDouble()
        || !location.value("Longitude").isDouble())
        return;
    const double lat = location.value("Latitude").toDouble();
    const double lng = location.value("Longitude").toDouble();
    state.captains.positions.insert(
        *captain, DevCaptains::Position { lat, lng, state.captains.now() });
    // The captain's trip follows him.
    std::optional<QJsonObject> trip = state.trips.trip(location.value("TripId").toInteger());
    // A captain can move only the trip that is his own.
    if (!trip || DevTrips::captainId(*trip) != *captain)
        return;
    QJsonObject driver = trip->value("Driver").toObject();
    driver.insert("CurrentLatitude", lat);
    driver.insert("CurrentLongitude", lng);
    trip->insert("Driver", driver);
    // The trip and its driver were edited as copies, so the change counts only once it is put
    // back.
    state.trips.put(*trip);
}
