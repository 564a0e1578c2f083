/*
 * Reads and writes the rating summary strictly: where UserRateSummaryModel drops what it cannot
 * use, this reader refuses the whole value once the JsonReader reports a failure.
 */
#include "trips/core/UserRateSummaryModelCodable.h"

#include "net/JsonReader.h"

std::optional<UserRateSummaryModelCodable> UserRateSummaryModelCodable::fromJson(
    const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    UserRateSummaryModelCodable out;
    out.totalRate = r.model<TotalRateCodable>(QStringLiteral("TotalRate"));
    out.rateSummary = r.list<RateSummaryCodable>(QStringLiteral("RateSummary"));
    // Checked once, after both reads, so that neither part's failure is missed.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject UserRateSummaryModelCodable::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("TotalRate"), totalRate);
    w.put(QStringLiteral("RateSummary"), rateSummary);
    return w.result();
}
