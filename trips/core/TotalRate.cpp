/*
 * Converts a rating total from JSON into whole numbers, and to and from the variant map that also
 * serves as its archive.
 */
#include "trips/core/TotalRate.h"

#include "net/MappedValue.h"

TotalRate TotalRate::map(const QJsonValue& json)
{
    // A value that is not an object turns into an empty one, so reading goes on and finds no keys.
    const QJsonObject o = json.toObject();
    TotalRate t;
    t.totalCount = MappedValue::integer(o, QStringLiteral("TotalCount"));
    t.totalValue = MappedValue::integer(o, QStringLiteral("TotalValue"));
    return t;
}

QVariantMap TotalRate::toDictionary() const
{
    QVariantMap d;
    if (totalCount)
        d.insert(QStringLiteral("TotalCount"), *totalCount);
    if (totalValue)
        d.insert(QStringLiteral("TotalValue"), *totalValue);
    return d;
}

QVariantMap TotalRate::archive() const
{
    return toDictionary();
}

// Relies on the key names used in toDictionary; a change there must be made here too.
TotalRate TotalRate::fromArchive(const QVariantMap& archive)
{
    TotalRate t;
    t.totalCount = MappedValue::archivedInteger(archive, QStringLiteral("TotalCount"));
    t.totalValue = MappedValue::archivedInteger(archive, QStringLiteral("TotalValue"));
    return t;
}
