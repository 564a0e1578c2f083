/*
 * Converts the carpool search summary from and to JSON, and into a property map for analytics.
 */
#include "carpool/core/CarPoolingSearchResponse.h"

#include "net/JsonReader.h"

std::optional<CarPoolingSearchResponse> CarPoolingSearchResponse::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarPoolingSearchResponse out;
    out.lowSeatCost = r.number(QStringLiteral("LowSeatCost"));
    out.highSeatCost = r.number(QStringLiteral("HighSeatCost"));
    out.tripsCount = r.integer64(QStringLiteral("TripsCount"));
    // The reader is asked once after all the reads, so a single bad field rejects the whole record
    // instead of leaving it half filled.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarPoolingSearchResponse::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("LowSeatCost"), lowSeatCost);
    w.put(QStringLiteral("HighSeatCost"), highSeatCost);
    w.put(QStringLiteral("TripsCount"), tripsCount);
    return w.result();
}

namespace {
// Keeps an absent number apart from a real 0: the first becomes an invalid QVariant, the second a
// valid one holding 0.
template <typename T> QVariant variant(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}
} // namespace

QVariantMap CarPoolingSearchResponse::analyticsProperties() const
{
    return { { QStringLiteral("CarpoolingLowSeatCost"), variant(lowSeatCost) },
        { QStringLiteral("CarpoolingHighSeatCost"), variant(highSeatCost) },
        { QStringLiteral("CarpoolingTripsCount"), variant(tripsCount) } };
}
