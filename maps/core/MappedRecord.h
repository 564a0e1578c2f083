#pragma once

#include "net/JsonReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <type_traits>

// The lenient records of the outside map services. A record lists its fields once,
// as a table of (JSON key, member); reading, the dictionary export and the keyed
// archive all walk that table. Reading never fails: a key that is missing, null or
// of another type leaves its field absent.
namespace MappedFields {

template <class T> struct IsList : std::false_type {
};
template <class T> struct IsList<QList<T>> : std::true_type {
    using Item = T;
};

template <class T> std::optional<T> read(const QJsonValue& v)
{
    if constexpr (std::is_same_v<T, QString>) {
        return v.isString() ? std::optional<T>(v.toString()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, double>) {
        return v.isDouble() ? std::optional<T>(v.toDouble()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, float>) {
        return v.isDouble() ? std::optional<T>(float(v.toDouble())) : std::nullopt;
    } else if constexpr (std::is_same_v<T, qint64>) {
        return v.isDouble() ? exactInteger(v.toDouble()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        return v.isBool() ? std::optional<T>(v.toBool()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, QVariantList>) {
        // Raw values, kept as they came.
        return v.isArray() ? std::optional<T>(v.toArray().toVariantList()) : std::nullopt;
    } else if constexpr (IsList<T>::value) {
        if (!v.isArray())
            return std::nullopt;
        T list;
        for (const QJsonValue& item : v.toArray()) {
            std::optional<typename IsList<T>::Item> one = read<typename IsList<T>::Item>(item);
            if (!one)
                return std::nullopt;
            list.append(*one);
        }
        return list;
    } else {
        return v.isObject() ? std::optional<T>(T::map(v)) : std::nullopt;
    }
}

template <class T> QVariant exported(const T& value, bool archive)
{
    if constexpr (
        std::is_same_v<T,
            QString> || std::is_same_v<T, double> || std::is_same_v<T, float> || std::is_same_v<T, qint64> || std::is_same_v<T, bool>) {
        return QVariant::fromValue(value);
    } else if constexpr (std::is_same_v<T, QVariantList>) {
        return value;
    } else if constexpr (IsList<T>::value) {
        QVariantList list;
        for (const auto& item : value)
            list.append(exported(item, archive));
        return list;
    } else {
        return archive ? QVariant(value.archive()) : QVariant(value.toDictionary());
    }
}

template <class T> std::optional<T> unarchived(const QVariant& v)
{
    const int type = v.typeId();
    if constexpr (std::is_same_v<T, QString>) {
        return type == QMetaType::QString ? std::optional<T>(v.toString()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, double>) {
        return type == QMetaType::Double ? std::optional<T>(v.toDouble()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, float>) {
        return type == QMetaType::Float ? std::optional<T>(v.toFloat()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, qint64>) {
        return type == QMetaType::LongLong || type == QMetaType::Int
            ? std::optional<T>(v.toLongLong())
            : std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        return type == QMetaType::Bool ? std::optional<T>(v.toBool()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, QVariantList>) {
        return type == QMetaType::QVariantList ? std::optional<T>(v.toList()) : std::nullopt;
    } else if constexpr (IsList<T>::value) {
        if (type != QMetaType::QVariantList)
            return std::nullopt;
        T list;
        for (const QVariant& item : v.toList()) {
            std::optional<typename IsList<T>::Item> one
                = unarchived<typename IsList<T>::Item>(item);
            if (!one)
                return std::nullopt;
            list.append(*one);
        }
        return list;
    } else {
        return type == QMetaType::QVariantMap ? std::optional<T>(T::fromArchive(v.toMap()))
                                              : std::nullopt;
    }
}

} // namespace MappedFields

template <class R> class ArchivedRecord;

// One row of a record's field table.
template <class R> struct MappedField {
    QString key;
    std::function<void(R&, const QJsonValue&)> read;
    std::function<void(const R&, QVariantMap&, bool archive)> write;
    std::function<void(R&, const QVariantMap&)> unarchive;

    template <class T>
    MappedField(const char* jsonKey, std::optional<T> R::*member)
        : key(QString::fromLatin1(jsonKey))
    {
        const QString k = key;
        read = [k, member](R& r, const QJsonValue& json) {
            r.*member = MappedFields::read<T>(json.toObject().value(k));
        };
        if constexpr (std::is_base_of_v<ArchivedRecord<R>, R>) {
            write = [k, member](const R& r, QVariantMap& out, bool archive) {
                if (r.*member)
                    out.insert(k, MappedFields::exported(*(r.*member), archive));
            };
            unarchive = [k, member](R& r, const QVariantMap& in) {
                r.*member = MappedFields::unarchived<T>(in.value(k));
            };
        }
    }
};

// Reading only (the Mapbox records).
template <class R> class MappedRecord {
public:
    // Never fails: anything but an object gives a record with every field absent.
    static R map(const QJsonValue& json)
    {
        R record;
        if (json.isObject()) {
            for (const MappedField<R>& field : R::fields())
                field.read(record, json);
        }
        return record;
    }
};

// Reading, the dictionary export and the keyed archive (the Google records).
template <class R> class ArchivedRecord : public MappedRecord<R> {
public:
    // One entry per present field under its JSON key; nested records as their
    // dictionaries.
    QVariantMap toDictionary() const { return write(false); }
    // Every present field under its JSON key: numbers as numbers of their own kind,
    // nested records as their archives.
    QVariantMap archive() const { return write(true); }
    // Keeps a value only when it has the field's kind.
    static R fromArchive(const QVariantMap& archive)
    {
        R record;
        for (const MappedField<R>& field : R::fields())
            field.unarchive(record, archive);
        return record;
    }

private:
    QVariantMap write(bool archive) const
    {
        QVariantMap out;
        for (const MappedField<R>& field : R::fields())
            field.write(static_cast<const R&>(*this), out, archive);
        return out;
    }
};
