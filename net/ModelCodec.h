/*
 * Maps C++ types to strict JSON decoders and encoders, chosen at compile time by specialization.
 * Codable tells whether a type has a usable codec, and the list codec builds on it, so lists nest
 * to any depth. Decoding reports failure as an empty optional, while encoding has no failure
 * result.
 */
#pragma once

#include "net/JsonReader.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// How a reply's model type T reads from and writes to JSON, strictly: a value of
// the wrong JSON type gives nothing. Records use their own fromJson/toJson; the
// plain values a reply may carry (true/false, whole and floating-point numbers,
// text) and lists of any of these are covered here.
template <typename T> struct ModelCodec;

// The primary template is declared but never defined, so a type without a specialization makes
// this concept false and is turned away at the call, not deep inside a template.
template <typename T>
concept Codable = requires(const QJsonValue& v, const T& t)
{
    {
        ModelCodec<T>::decode(v)
        } -> std::same_as<std::optional<T>>;
    {
        ModelCodec<T>::encode(t)
        } -> std::convertible_to<QJsonValue>;
};

// Picks up record types by shape: a type that satisfies JsonDecodable and has a const toJson needs
// no specialization of its own.
template <typename T>
requires JsonDecodable<T> && requires(const T& t)
{
    {
        t.toJson()
        } -> std::convertible_to<QJsonValue>;
}
struct ModelCodec<T> {
    static std::optional<T> decode(const QJsonValue& v) { return T::fromJson(v); }
    static QJsonValue encode(const T& t) { return QJsonValue(t.toJson()); }
};

template <> struct ModelCodec<bool> {
    static std::optional<bool> decode(const QJsonValue& v)
    {
        return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
    }
    static QJsonValue encode(bool b) { return b; }
};

template <> struct ModelCodec<qint64> {
    static std::optional<qint64> decode(const QJsonValue& v)
    {
        // isDouble() holds for whole numbers too, as JSON has a single number type. exactInteger
        // decides whether the number is accepted, and its empty result is passed on.
        return v.isDouble() ? exactInteger(v.toDouble()) : std::nullopt;
    }
    static QJsonValue encode(qint64 n) { return n; }
};

template <> struct ModelCodec<int> {
    static std::optional<int> decode(const QJsonValue& v)
    {
        const std::optional<qint64> n = ModelCodec<qint64>::decode(v);
        // The range is checked before the cast, so 3000000000 decodes as qint64 but gives nothing
        // as int instead of a wrapped value.
        if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(*n);
    }
    static QJsonValue encode(int n) { return n; }
};

template <> struct ModelCodec<double> {
    static std::optional<double> decode(const QJsonValue& v)
    {
        return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
    }
    static QJsonValue encode(double d) { return d; }
};

template <> struct ModelCodec<QString> {
    static std::optional<QString> decode(const QJsonValue& v)
    {
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    }
    static QJsonValue encode(const QString& s) { return s; }
};

// An empty array decodes to an empty list, which differs from the absent result for a value that
// is no array.
template <Codable T> struct ModelCodec<QList<T>> {
    static std::optional<QList<T>> decode(const QJsonValue& v)
    {
        if (!v.isArray())
            return std::nullopt;
        QList<T> out;
        for (const QJsonValue& item : v.toArray()) {
            std::optional<T> decoded = ModelCodec<T>::decode(item);
            // One bad element rejects the whole list: [1, "a", 3] read as whole numbers gives
            // nothing, not [1, 3].
            if (!decoded)
                return std::nullopt;
            out.append(std::move(*decoded));
        }
        return out;
    }
    static QJsonValue encode(const QList<T>& list)
    {
        QJsonArray array;
        for (const T& item : list)
            array.append(ModelCodec<T>::encode(item));
        return array;
    }
};
