#include "devserver/DevCaptainRoad.h"

#include "devserver/DevHub.h"
#include "devserver/DevState.h"

#include <QJsonObject>

DevCaptainRoad::DevCaptainRoad(DevState& state, DevHub& hub, QObject* parent)
    : QObject(parent)
    , state(state)
{
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &DevCaptainRoad::check);
    connect(&hub, &DevHub::invoked, this, &DevCaptainRoad::receive);
}

void DevCaptainRoad::setOfferDelayMs(int ms)
{
    delayMs = ms;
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
    const QJsonObject offer = state.captains.makeOffer(userId, at.latitude, at.longitude);
    if (state.hubSendToUser)
        state.hubSendToUser(userId, QStringLiteral("ReceiveTripRequest"), QJsonArray { offer });
    eligibleSince.remove(userId);
    return offer.value("Id").toInteger();
}

void DevCaptainRoad::check()
{
    const qint64 now = state.captains.now().toMSecsSinceEpoch();
    for (auto it = state.captains.positions.cbegin(); it != state.captains.positions.cend(); ++it) {
        const int captain = it.key();
        const std::optional<DevUser> user = state.user(captain);
        const bool onTrip = state.captains.acceptedTrips.contains(captain) && [&] {
            const std::optional<QJsonObject> trip
                = state.trips.trip(state.captains.acceptedTrips.value(captain));
            const qint64 status = trip ? trip->value("TripStatusId").toInteger() : 0;
            return status == 1 || status == 2;
        }();
        const bool eligible = user && user->profile.value("AcceptOfferTrips").toBool() && !onTrip
            && !state.captains.openOfferFor(captain);
        if (!eligible) {
            eligibleSince.remove(captain);
            continue;
        }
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
    if (!captain || !location.value("Latitude").isDouble()
        || !location.value("Longitude").isDouble())
        return;
    const double lat = location.value("Latitude").toDouble();
    const double lng = location.value("Longitude").toDouble();
    state.captains.positions.insert(
        *captain, DevCaptains::Position { lat, lng, state.captains.now() });
    // The captain's trip follows him.
    std::optional<QJsonObject> trip = state.trips.trip(location.value("TripId").toInteger());
    if (!trip || DevTrips::captainId(*trip) != *captain)
        return;
    QJsonObject driver = trip->value("Driver").toObject();
    driver.insert("CurrentLatitude", lat);
    driver.insert("CurrentLongitude", lng);
    trip->insert("Driver", driver);
    state.trips.put(*trip);
}
