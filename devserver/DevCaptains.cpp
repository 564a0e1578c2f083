/*
 * Queue places, offers and id counters live in memory, and everything that depends on time is
 * worked out when it is read, against now(). Lapsed offers stay in the hash and are filtered out
 * by the readers, and the simulated captains who leave a queue are computed, not stored. The
 * places of all airports share one list in order of arrival, which the numbering relies on.
 */
#include "devserver/DevCaptains.h"

#include <algorithm>

#include "devserver/DevGeography.h"

#include <cmath>

void DevCaptains::reset()
{
    // The clock shift goes back too, and the restarted counters make the next offer 9001 and the
    // next trip 7001.
    shiftMs = 0;
    positions.clear();
    acceptedTrips.clear();
    places.clear();
    placeCounter = 0;
    offers.clear();
    offerCounter = 0;
    tripCounter = 0;
}

QDateTime DevCaptains::now() const
{
    return QDateTime::currentDateTimeUtc().addMSecs(shiftMs);
}

qint64 DevCaptains::reserve(int driverId, qint64 airportId, double latitude, double longitude)
{
    // Asking again for the same airport keeps the old place, with its first coordinates and time.
    if (const std::optional<Place> held = placeOf(driverId); held && held->airportId == airportId)
        return placeNumber(*held);
    // A captain holds one place at most, so moving to another airport gives up the old one.
    leave(driverId);
    Place place;
    place.id = ++placeCounter;
    place.driverId = driverId;
    place.airportId = airportId;
    place.latitude = latitude;
    place.longitude = longitude;
    place.reservedAt = now();
    place.simulatedAheadAtStart = airportId == simulatedQueueAirport ? simulatedAhead : 0;
    places.append(place);
    return placeNumber(place);
}

std::optional<DevCaptains::Place> DevCaptains::placeOf(int driverId) const
{
    for (const Place& place : places) {
        if (place.driverId == driverId)
            return place;
    }
    return std::nullopt;
}

qint64 DevCaptains::placeNumber(const Place& place) const
{
    qint64 ahead = 0;
    for (const Place& other : places) {
        // The list is in order of arrival, so whoever comes after this place is not ahead of it.
        if (other.id == place.id)
            break;
        if (other.airportId == place.airportId)
            ++ahead;
    }
    // Whole minutes only: the first captain at the simulated airport is number 3, after 90 s
    // number 2, and from two minutes on number 1. The clamp below stops the count there.
    const qint64 gone = place.reservedAt.msecsTo(now()) / leaveEveryMs;
    return ahead + std::max<qint64>(0, place.simulatedAheadAtStart - gone) + 1;
}

QJsonObject DevCaptains::placeJson(const Place& place) const
{
    const QString date = place.reservedAt.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    // Both dates are the reservation time, while PlaceNumber is worked out anew on each call.
    return QJsonObject {
        { "Id", place.id },
        { "DriverId", place.driverId },
        { "AirportId", place.airportId },
        { "Latitude", place.latitude },
        { "Longitude", place.longitude },
        { "CreationDate", date },
        { "ModifiedDate", date },
        { "Status", true },
        { "PlaceNumber", placeNumber(place) },
    };
}

bool DevCaptains::leave(int driverId)
{
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (places.at(i).driverId == driverId) {
            places.removeAt(i);
            return true;
        }
    }
    return false;
}

QJsonObject DevCaptains::makeOffer(int captainId, double latitude, double longitude)
{
    const qint64 id = 9000 + ++offerCounter;
    // About 800 m north-east of the captain, and a few kilometres on from there.
    const double fromLat = latitude + 0.0051;
    const double fromLng = longitude + 0.0055;
    const double toLat = fromLat + 0.0270;
    const double toLng = fromLng - 0.0180;
    const double km = DevGeography::distance(fromLat, fromLng, toLat, toLng) / 1000.0;
    // The fare is rounded down to two decimals: 3.507 km gives 5.0 + 6.3126 = 11.3126, so 11.31.
    // The fee and kilometre price equal those of the Economy category.
    const double cost = std::floor((5.0 + 1.8 * km) * 100.0) / 100.0;
    const QDateTime expires = now().addMSecs(offerLifetimeMs);
    QJsonObject record {
        { "Id", id },
        { "PassengerName", "Nora Al-Dosari" },
        { "PassengerImagePath", "/files/passenger-60.png" },
        { "PassengerTotalRate", 4.7 },
        { "PassengerTotalTripsCount", 18 },
        { "FromCaption", "Tahlia Street, Riyadh" },
        { "ToCaption", "Kingdom Centre, Riyadh" },
        { "FromLatitude", fromLat },
        { "FromLongitude", fromLng },
        { "ToLatitude", toLat },
        { "ToLongitude", toLng },
        { "PaymentType", true },
        { "TripTotalCost", cost },
        { "RequestExpirationDate", expires.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) },
    };
    // The record's expiry text drops the milliseconds; expiresAt keeps them and is what the checks
    // use.
    offers.insert(id, Offer { record, captainId, expires });
    return record;
}

std::optional<DevCaptains::Offer> DevCaptains::openOfferFor(int captainId) const
{
    const QDateTime moment = now();
    for (const Offer& offer : offers) {
        if (offer.captainId == captainId && offer.expiresAt > moment)
            return offer;
    }
    return std::nullopt;
}

std::optional<DevCaptains::Offer> DevCaptains::openOffer(qint64 offerId) const
{
    const auto it = offers.constFind(offerId);
    // An offer is closed from the exact moment of its expiry, as in openOfferFor.
    if (it == offers.constEnd() || it->expiresAt <= now())
        return std::nullopt;
    return *it;
}

QList<QJsonObject> DevCaptains::offersNear(double latitude, double longitude, double radiusKm) const
{
    QList<QJsonObject> out;
    const QDateTime moment = now();
    for (const Offer& offer : offers) {
        const double metres = DevGeography::distance(latitude, longitude,
            offer.record.value("FromLatitude").toDouble(),
            offer.record.value("FromLongitude").toDouble());
        // The distance runs to the pickup, and offers made for other captains count too.
        if (offer.expiresAt > moment && metres <= radiusKm * 1000.0)
            out.append(offer.record);
    }
    return out;
}

qint64 DevCaptains::nextTripId()
{
    return 7000 + ++tripCounter;
}

void DevCaptains::noteTripId(qint64 id)
{
    // Noting 7012 makes the next id 7013; a lower id noted later never moves the counter back.
    tripCounter = std::max(tripCounter, id - 7000);
}
