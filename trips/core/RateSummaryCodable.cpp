/*
 * Reads a summary row strictly and writes it back under the same two keys.
 */
#include "trips/core/RateSummaryCodable.h"

#include "net/JsonReader.h"

std::optional<RateSummaryCodable> RateSummaryCodable::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    RateSummaryCodable out;
    out.value = r.integer64(QStringLiteral("Value"));
    out.count = r.integer64(QStringLiteral("Count"));
    // Checked after both reads, so a failure in either one drops the row.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject RateSummaryCodable::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Value"), value);
    w.put(QStringLiteral("Count"), count);
    return w.result();
}
