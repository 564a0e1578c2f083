/*
 * Converts a rating summary row from JSON, to a variant map, and through an archive that is that
 * same map.
 */
#include "trips/core/RateSummary.h"

#include "net/MappedValue.h"

RateSummary RateSummary::map(const QJsonValue& json)
{
    const QJsonObject o = json.toObject();
    RateSummary s;
    s.value = MappedValue::integer(o, QStringLiteral("Value"));
    s.count = MappedValue::integer(o, QStringLiteral("Count"));
    return s;
}

QVariantMap RateSummary::toDictionary() const
{
    QVariantMap d;
    if (value)
        d.insert(QStringLiteral("Value"), *value);
    // Tests presence, so a count of 0 is stored while an absent one leaves no key.
    if (count)
        d.insert(QStringLiteral("Count"), *count);
    return d;
}

QVariantMap RateSummary::archive() const
{
    return toDictionary();
}

// Must read the keys that toDictionary writes, since archive() hands out that map.
RateSummary RateSummary::fromArchive(const QVariantMap& archive)
{
    RateSummary s;
    s.value = MappedValue::archivedInteger(archive, QStringLiteral("Value"));
    s.count = MappedValue::archivedInteger(archive, QStringLiteral("Count"));
    return s;
}
