/*
 * Converts a captain's position to and from the JSON object of the realtime hub, using the same
 * three keys both ways.
 */
#include "app/core/DriverLocation.h"

#include "net/JsonReader.h"

std::optional<DriverLocation> DriverLocation::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    const std::optional<double> latitude = r.number(QStringLiteral("Latitude"));
    const std::optional<double> longitude = r.number(QStringLiteral("Longitude"));
    const std::optional<qint64> tripId = r.integer64(QStringLiteral("TripId"));
    // The optionals are tested before they are dereferenced, so a position without TripId gives
    // nothing instead of trip 0.
    if (!r.ok() || !latitude || !longitude || !tripId)
        return std::nullopt;
    return DriverLocation { *latitude, *longitude, *tripId };
}

QJsonObject DriverLocation::toJson() const
{
    return JsonWriter()
        .put(QStringLiteral("Latitude"), latitude)
        .put(QStringLiteral("Longitude"), longitude)
        .put(QStringLiteral("TripId"), tripId)
        .result();
}
