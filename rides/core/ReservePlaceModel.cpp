/*
 * Converts a captain's airport queue place between JSON and a struct of optional fields. One
 * reader gathers the fields and gives a single verdict, so callers get a complete record or
 * nothing. Dates stay as text, and the same keys serve both directions.
 */
#include "rides/core/ReservePlaceModel.h"

#include "net/JsonReader.h"

std::optional<ReservePlaceModel> ReservePlaceModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    ReservePlaceModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.driverId = r.integer64(QStringLiteral("DriverId"));
    out.airportId = r.integer64(QStringLiteral("AirportId"));
    out.latitude = r.number(QStringLiteral("Latitude"));
    out.longitude = r.number(QStringLiteral("Longitude"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.modifiedDate = r.string(QStringLiteral("ModifiedDate"));
    out.status = r.boolean(QStringLiteral("Status"));
    // Taken as sent, with no range check: the 1-based rule rests on the server, and an absent
    // number stays absent instead of becoming 0.
    out.placeNumber = r.integer64(QStringLiteral("PlaceNumber"));
    out.pushToken = r.string(QStringLiteral("PushToken"));
    // A record with no fields set can pass, so success alone does not prove that a place is held.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject ReservePlaceModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("DriverId"), driverId);
    w.put(QStringLiteral("AirportId"), airportId);
    w.put(QStringLiteral("Latitude"), latitude);
    w.put(QStringLiteral("Longitude"), longitude);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("ModifiedDate"), modifiedDate);
    w.put(QStringLiteral("Status"), status);
    w.put(QStringLiteral("PlaceNumber"), placeNumber);
    w.put(QStringLiteral("PushToken"), pushToken);
    return w.result();
}
