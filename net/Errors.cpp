/*
 * Moves the mapped error block between JSON, an archive map and a dictionary. All of them use the
 * same three keys, with a capital C in Code, and fromArchive() relies on the names archive()
 * wrote.
 */
#include "net/Errors.h"

#include "net/MappedValue.h"

Errors Errors::map(const QJsonValue& json)
{
    // A value that is not an object becomes an empty one here.
    const QJsonObject o = json.toObject();
    Errors e;
    e.message = MappedValue::string(o, QStringLiteral("message"));
    e.code = MappedValue::integer(o, QStringLiteral("Code"));
    e.result = MappedValue::integer(o, QStringLiteral("result"));
    return e;
}

QVariantMap Errors::archive() const
{
    return { { QStringLiteral("message"), MappedValue::archived(message) },
        { QStringLiteral("Code"), MappedValue::archived(code) },
        { QStringLiteral("result"), MappedValue::archived(result) } };
}

Errors Errors::fromArchive(const QVariantMap& archive)
{
    Errors e;
    e.message = MappedValue::archivedString(archive, QStringLiteral("message"));
    e.code = MappedValue::archivedInteger(archive, QStringLiteral("Code"));
    e.result = MappedValue::archivedInteger(archive, QStringLiteral("result"));
    return e;
}

QVariantMap Errors::toDictionary() const
{
    // An absent field gets no key here, while archive() writes all three every time: with only
    // code set, this map holds just Code.
    QVariantMap d;
    if (message)
        d.insert(QStringLiteral("message"), *message);
    if (code)
        d.insert(QStringLiteral("Code"), *code);
    if (result)
        d.insert(QStringLiteral("result"), *result);
    return d;
}
