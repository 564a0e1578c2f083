#include "devserver/DevCaptains.h"

void DevCaptains::reset()
{
    shiftMs = 0;
    positions.clear();
    acceptedTrips.clear();
    places.clear();
    placeCounter = 0;
}

QDateTime DevCaptains::now() const
{
    return QDateTime::currentDateTimeUtc().addMSecs(shiftMs);
}

qint64 DevCaptains::reserve(int driverId, qint64 airportId, double latitude, double longitude)
{
    if (const std::optional<Place> held = placeOf(driverId); held && held->airportId == airportId)
        return placeNumber(*held);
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
        if (other.id == place.id)
            break;
        if (other.airportId == place.airportId)
            ++ahead;
    }
    const qint64 gone = place.reservedAt.msecsTo(now()) / leaveEveryMs;
    return ahead + std::max<qint64>(0, place.simulatedAheadAtStart - gone) + 1;
}

QJsonObject DevCaptains::placeJson(const Place& place) const
{
    const QString date = place.reservedAt.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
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
