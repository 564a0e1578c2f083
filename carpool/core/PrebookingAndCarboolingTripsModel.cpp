/*
 * Reads and writes a pair of optional nested records, leaving the content of each to its own type.
 */
#include "carpool/core/PrebookingAndCarboolingTripsModel.h"

#include "net/JsonReader.h"

std::optional<PrebookingAndCarboolingTripsModel> PrebookingAndCarboolingTripsModel::fromJson(
    const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    PrebookingAndCarboolingTripsModel out;
    out.carPoolingSearchResponse
        = r.model<CarPoolingSearchResponse>(QStringLiteral("CarPoolingSearchResponse"));
    out.prebookingTrip = r.model<PrebookTripModel>(QStringLiteral("PrebookingTrip"));
    // Both halves share the reader, so a failure it records for one also discards the other.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject PrebookingAndCarboolingTripsModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("CarPoolingSearchResponse"), carPoolingSearchResponse);
    w.put(QStringLiteral("PrebookingTrip"), prebookingTrip);
    return w.result();
}
