/*
 * Converts a trip alert from and to JSON, using the same five keys both ways. Coordinates are
 * narrowed to float on reading and widened to double on writing, and absent values stay absent in
 * between.
 */
#include "rides/core/WaitingTripModel.h"

#include "net/JsonReader.h"

namespace {
// Rounds to the nearest float, so 0.1 is written back as about 0.1000000015.
std::optional<float> single(const std::optional<double>& value)
{
    if (!value)
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> widened(const std::optional<float>& value)
{
    if (!value)
        return std::nullopt;
    return static_cast<double>(*value);
}
} // namespace

std::optional<WaitingTripModel> WaitingTripModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    WaitingTripModel out;
    out.toLongitude = single(r.number(QStringLiteral("ToLongitude")));
    out.fromLongitude = single(r.number(QStringLiteral("FromLongitude")));
    out.toLatitude = single(r.number(QStringLiteral("ToLatitude")));
    out.id = r.integer64(QStringLiteral("Id"));
    out.fromLatitude = single(r.number(QStringLiteral("FromLatitude")));
    // Checked once after all the reads, so a reader error discards the whole model and no
    // half-filled one gets out.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject WaitingTripModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("ToLongitude"), widened(toLongitude));
    w.put(QStringLiteral("FromLongitude"), widened(fromLongitude));
    w.put(QStringLiteral("ToLatitude"), widened(toLatitude));
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("FromLatitude"), widened(fromLatitude));
    return w.result();
}
