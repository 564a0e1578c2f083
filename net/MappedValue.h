#pragma once

#include "net/JsonReader.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <optional>

// Lenient reading for the mapped (older) reply records: a key that is missing or
// holds a value of another type leaves the field absent, and nothing fails.
namespace MappedValue {

inline std::optional<QString> string(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

inline std::optional<qint64> integer(const QJsonObject& o, const QString& key)
{
    return exactInteger(o.value(key));
}

// Archive reading keeps a value only when it has the expected kind.
inline std::optional<QString> archivedString(const QVariantMap& archive, const QString& key)
{
    const QVariant v = archive.value(key);
    return v.typeId() == QMetaType::QString ? std::optional<QString>(v.toString()) : std::nullopt;
}

inline std::optional<qint64> archivedInteger(const QVariantMap& archive, const QString& key)
{
    const QVariant v = archive.value(key);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Long:
        return v.toLongLong();
    default:
        return std::nullopt;
    }
}

inline QVariant archived(const std::optional<QString>& v)
{
    return v ? QVariant(*v) : QVariant();
}

inline QVariant archived(const std::optional<qint64>& v)
{
    return v ? QVariant(*v) : QVariant();
}

} // namespace MappedValue
