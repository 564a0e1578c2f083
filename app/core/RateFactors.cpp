/*
 * Converts rating steps between JSON and the struct, and looks up the id that belongs to a star
 * count.
 */
#include "app/core/RateFactors.h"

#include "net/JsonReader.h"

#include <cmath>

std::optional<RateFactors> RateFactors::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    RateFactors out;
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.name = r.string(QStringLiteral("Name"));
    out.value = r.integer64(QStringLiteral("Value"));
    out.id = r.integer64(QStringLiteral("Id"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject RateFactors::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("Value"), value);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}

std::optional<qint64> rateFactorId(double stars, const QList<RateFactors>& scale)
{
    // Casting NaN or an infinity to an integer is undefined, so both leave here.
    if (!std::isfinite(stars))
        return std::nullopt;
    // Cuts towards zero without rounding: 4.7 looks for the entry with value 4. An entry without a
    // value matches nothing.
    const qint64 whole = static_cast<qint64>(std::trunc(stars));
    for (const RateFactors& entry : scale) {
        if (entry.value == whole)
            return entry.id;
    }
    return std::nullopt;
}
