/*
 * Converts a pushed trip change to and from JSON, with matching keys on both sides. The reader is
 * asked once, after the last field, whether all went well; if not, the caller gets nothing.
 */
#include "app/core/UpdateTripForHub.h"

#include "net/JsonReader.h"

std::optional<UpdateTripForHub> UpdateTripForHub::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    UpdateTripForHub out;
    out.arrivedLongitude = r.number(QStringLiteral("ArrivedLongitude"));
    out.tripId = r.integer64(QStringLiteral("TripId"));
    out.arrivedLatitude = r.number(QStringLiteral("ArrivedLatitude"));
    out.isDriverArrived = r.boolean(QStringLiteral("IsDriverArrived"));
    // The nested breakdown goes through the same reader, so the check at the end follows this read
    // too.
    out.tripCostCalculatorResponse
        = r.model<TripCostCalculatorResponse>(QStringLiteral("TripCostCalculatorResponse"));
    // Kept as text: a caller that needs a point in time has to parse it.
    out.arrivedDate = r.string(QStringLiteral("ArrivedDate"));
    out.tripStatusId = r.integer64(QStringLiteral("TripStatusId"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject UpdateTripForHub::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("ArrivedLongitude"), arrivedLongitude);
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("ArrivedLatitude"), arrivedLatitude);
    w.put(QStringLiteral("IsDriverArrived"), isDriverArrived);
    w.put(QStringLiteral("TripCostCalculatorResponse"), tripCostCalculatorResponse);
    w.put(QStringLiteral("ArrivedDate"), arrivedDate);
    w.put(QStringLiteral("TripStatusId"), tripStatusId);
    return w.result();
}
