/*
 * Converts a single trip alert between JSON, a variant map and four optional fields. Reading goes
 * through the MappedValue helpers field by field, and writing adds a key only for a field that is
 * set, so absence survives a round trip.
 */
#include "carpool/core/TripAlertsModel.h"

#include "net/MappedValue.h"

TripAlertsModel TripAlertsModel::map(const QJsonValue& json)
{
    // Anything but an object turns into an empty object, which leaves all four fields absent.
    const QJsonObject o = json.toObject();
    TripAlertsModel m;
    m.destinationCity = MappedValue::string(o, QStringLiteral("DestinationCity"));
    m.userId = MappedValue::integer(o, QStringLiteral("UserId"));
    m.sourceCity = MappedValue::string(o, QStringLiteral("SourceCity"));
    m.id = MappedValue::integer(o, QStringLiteral("Id"));
    return m;
}

QVariantMap TripAlertsModel::toDictionary() const
{
    QVariantMap d;
    // Skipping unset fields keeps absent apart from empty: an empty city name is still written, an
    // absent one is not.
    if (destinationCity)
        d.insert(QStringLiteral("DestinationCity"), *destinationCity);
    if (userId)
        d.insert(QStringLiteral("UserId"), *userId);
    if (sourceCity)
        d.insert(QStringLiteral("SourceCity"), *sourceCity);
    if (id)
        d.insert(QStringLiteral("Id"), *id);
    return d;
}

QVariantMap TripAlertsModel::archive() const
{
    // The archive has the dictionary's layout, so a key changed in toDictionary also changes what
    // fromArchive has to read.
    return toDictionary();
}

TripAlertsModel TripAlertsModel::fromArchive(const QVariantMap& archive)
{
    TripAlertsModel m;
    m.destinationCity = MappedValue::archivedString(archive, QStringLiteral("DestinationCity"));
    m.userId = MappedValue::archivedInteger(archive, QStringLiteral("UserId"));
    m.sourceCity = MappedValue::archivedString(archive, QStringLiteral("SourceCity"));
    m.id = MappedValue::archivedInteger(archive, QStringLiteral("Id"));
    return m;
}
