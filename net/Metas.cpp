/*
 * Converts the status block between JSON, a keyed archive and a plain dictionary. The key texts,
 * capital letters included, must agree between archive and fromArchive, or a field silently comes
 * back absent.
 */
#include "net/Metas.h"

#include "net/MappedValue.h"

Metas Metas::map(const QJsonValue& json)
{
    // A value that is not an object becomes an empty object here, so every field ends up absent.
    const QJsonObject o = json.toObject();
    Metas m;
    m.result = MappedValue::string(o, QStringLiteral("result"));
    m.message = MappedValue::string(o, QStringLiteral("message"));
    m.wasl = MappedValue::string(o, QStringLiteral("Wasl"));
    m.minCount = MappedValue::integer(o, QStringLiteral("MinCount"));
    return m;
}

QVariantMap Metas::archive() const
{
    return { { QStringLiteral("result"), MappedValue::archived(result) },
        { QStringLiteral("message"), MappedValue::archived(message) },
        { QStringLiteral("Wasl"), MappedValue::archived(wasl) } };
}

// minCount stays absent, so a record that had one does not compare equal to its restored copy.
Metas Metas::fromArchive(const QVariantMap& archive)
{
    Metas m;
    m.result = MappedValue::archivedString(archive, QStringLiteral("result"));
    m.message = MappedValue::archivedString(archive, QStringLiteral("message"));
    m.wasl = MappedValue::archivedString(archive, QStringLiteral("Wasl"));
    return m;
}

QVariantMap Metas::toDictionary() const
{
    QVariantMap d;
    if (result)
        d.insert(QStringLiteral("result"), *result);
    if (message)
        d.insert(QStringLiteral("message"), *message);
    if (wasl)
        d.insert(QStringLiteral("Wasl"), *wasl);
    return d;
}
