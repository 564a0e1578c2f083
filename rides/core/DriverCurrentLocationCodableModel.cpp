/*
 * Reads and writes the captain's last reported position as JSON, keeping the date as the server's
 * text without parsing it.
 */
#include "rides/core/DriverCurrentLocationCodableModel.h"

#include "net/JsonReader.h"

std::optional<DriverCurrentLocationCodableModel> DriverCurrentLocationCodableModel::fromJson(
    const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    DriverCurrentLocationCodableModel out;
    out.currentLatitude = r.number(QStringLiteral("CurrentLatitude"));
    out.lastSendLocationDate = r.string(QStringLiteral("LastSendLocationDate"));
    out.currentLongitude = r.number(QStringLiteral("CurrentLongitude"));
    // Passing this check does not promise a position: either coordinate may still be absent, so
    // callers test both.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject DriverCurrentLocationCodableModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("CurrentLatitude"), currentLatitude);
    w.put(QStringLiteral("LastSendLocationDate"), lastSendLocationDate);
    w.put(QStringLiteral("CurrentLongitude"), currentLongitude);
    return w.result();
}
