/*
 * Reads a rating total strictly and writes it back under the same two keys.
 */
#include "trips/core/TotalRateCodable.h"

#include "net/JsonReader.h"

std::optional<TotalRateCodable> TotalRateCodable::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TotalRateCodable out;
    // Kept as a floating number because an average such as 4.5 is not whole.
    out.totalValue = r.number(QStringLiteral("TotalValue"));
    out.totalCount = r.integer64(QStringLiteral("TotalCount"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TotalRateCodable::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("TotalValue"), totalValue);
    w.put(QStringLiteral("TotalCount"), totalCount);
    return w.result();
}
