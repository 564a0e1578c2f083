#pragma once

#include "net/JsonNode.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <concepts>
#include <optional>

// The whole number a JSON number stands for, when it is one that a double holds
// exactly (within +-2^53); nothing for fractions, infinities and larger values.
std::optional<qint64> exactInteger(double value);
// The whole number of a JSON number value: an integer literal exactly, whatever its
// size within 64 bits; otherwise as above. Nothing for a value that is no number.
std::optional<qint64> exactInteger(const QJsonValue& value);

// A model decodes itself from JSON: fromJson gives nothing when the value is not a
// record of its shape. It takes a QJsonValue, or a JsonNode to be read straight from
// the fast parser's document as well.
template <typename T>
concept JsonDecodable = requires(const QJsonValue& v)
{
    {
        T::fromJson(v)
        } -> std::same_as<std::optional<T>>;
};

// Strict reading of one JSON object, key by key. An absent or null key reads as an
// empty optional; a present key of the wrong type marks the whole record as failed
// (ok() turns false), so a model never takes a silent default.
class JsonReader {
public:
    explicit JsonReader(const QJsonObject& object)
        : source(object)
    {
    }
    // Reading a value that is not an object fails at once.
    static JsonReader of(const QJsonValue& value);
    static JsonReader of(const JsonNode& value);

    bool ok() const { return !failed; }
    const QString& firstError() const { return error; }
    // The object read (made from the fast parser's element on first use).
    const QJsonObject& object() const;
    bool has(const QString& key) const;

    std::optional<int> integer(const QString& key);
    std::optional<qint64> integer64(const QString& key);
    std::optional<double> number(const QString& key);
    std::optional<QString> string(const QString& key);
    std::optional<bool> boolean(const QString& key);
    std::optional<QJsonObject> jsonObject(const QString& key);
    std::optional<QJsonArray> jsonArray(const QString& key);
    std::optional<QStringList> stringList(const QString& key);
    std::optional<QList<int>> integerList(const QString& key);
    std::optional<QList<double>> numberList(const QString& key);

    template <JsonDecodable T> std::optional<T> model(const QString& key)
    {
        if (fast) {
            const std::optional<JsonNode> v = fastFind(key);
            if (!v)
                return std::nullopt;
            std::optional<T> decoded = decodeNode<T>(*v);
            if (!decoded)
                fail(key);
            return decoded;
        }
        const std::optional<QJsonValueConstRef> v = find(key);
        if (!v)
            return std::nullopt;
        std::optional<T> decoded = T::fromJson(QJsonValue(*v));
        if (!decoded)
            fail(key);
        return decoded;
    }

    template <JsonDecodable T> std::optional<QList<T>> list(const QString& key)
    {
        if (fast)
            return fastList<T>(key);
        const std::optional<QJsonValueConstRef> v = find(key);
        if (!v)
            return std::nullopt;
        if (!v->isArray()) {
            fail(key);
            return std::nullopt;
        }
        const QJsonArray array = v->toArray();
        QList<T> out;
        out.reserve(array.size());
        for (const QJsonValueConstRef item : array) {
            std::optional<T> decoded = T::fromJson(QJsonValue(item));
            if (!decoded) {
                fail(key);
                return std::nullopt;
            }
            out.append(std::move(*decoded));
        }
        return out;
    }

    // Marks the record failed at key (for checks a model makes itself).
    void fail(const QString& key);

private:
    JsonReader() = default;

    // The value under key; nothing when it is absent or null.
    std::optional<QJsonValueConstRef> find(const QString& key) const;
    std::optional<JsonNode> fastFind(const QString& key) const;
    // The fast element's bytes under key; nullptr when it is absent or null.
    const std::byte* fastValue(const QString& key) const;
    // The value under key through the converter of the reader's kind: nothing when it
    // is absent or null; a converter's nothing (a value of another type) fails key.
    template <class T, class FromFast, class FromQt>
    std::optional<T> read(const QString& key, FromFast fromFast, FromQt fromQt);

    // A record that reads JsonNodes reads the fast element itself; any other gets
    // the element as a QJsonValue.
    template <JsonDecodable T> static std::optional<T> decodeNode(const JsonNode& node)
    {
        if constexpr (requires { T::fromJson(node); })
            return T::fromJson(node);
        else
            return T::fromJson(node.toQt());
    }

    template <JsonDecodable T> std::optional<QList<T>> fastList(const QString& key)
    {
        const std::optional<JsonNode> v = fastFind(key);
        if (!v)
            return std::nullopt;
        QList<T> out;
        const bool whole = v->forEachItem([&out](const JsonNode& item) {
            std::optional<T> decoded = decodeNode<T>(item);
            if (!decoded)
                return false;
            out.append(std::move(*decoded));
            return true;
        });
        if (!whole) {
            fail(key);
            return std::nullopt;
        }
        return out;
    }

    // The fast element's members, gathered on the first lookup: a record reads most of
    // its keys, nearly always in the order the server writes them, so each lookup starts
    // where the last one matched.
    struct FastField {
        const char* key = nullptr;
        qsizetype keySize = 0;
        alignas(std::max_align_t) std::byte value[16] {};
    };
    void indexFields() const;
    mutable QVarLengthArray<FastField, 16> fields;
    mutable qsizetype cursor = 0;
    mutable bool indexed = false;
    // A key written twice: lookups then take the last one, as QJsonDocument does.
    mutable bool repeatedKeys = false;

    // Set when reading the fast parser's element instead of source.
    bool fast = false;
    JsonNode node = JsonNode(QJsonValue());
    mutable QJsonObject source;
    mutable bool sourceMade = true;
    // A flag of its own: the empty text is a valid key, so no key can mean "fine".
    bool failed = false;
    QString error;
};

// Writes optional fields back under their keys, leaving absent ones out.
class JsonWriter {
public:
    template <typename T> JsonWriter& put(const QString& key, const std::optional<T>& value)
    {
        if (value)
            put(key, *value);
        return *this;
    }
    JsonWriter& put(const QString& key, int value);
    JsonWriter& put(const QString& key, qint64 value);
    JsonWriter& put(const QString& key, double value);
    JsonWriter& put(const QString& key, bool value);
    JsonWriter& put(const QString& key, const QString& value);
    JsonWriter& put(const QString& key, const QStringList& value);
    JsonWriter& put(const QString& key, const QList<int>& value);
    JsonWriter& put(const QString& key, const QList<double>& value);
    JsonWriter& put(const QString& key, const QJsonValue& value);
    JsonWriter& put(const QString& key, const QJsonObject& value);
    JsonWriter& put(const QString& key, const QJsonArray& value);
    template <typename T>
    requires requires(const T& t)
    {
        {
            t.toJson()
            } -> std::convertible_to<QJsonValue>;
    }
    JsonWriter& put(const QString& key, const T& value)
    {
        target.insert(key, QJsonValue(value.toJson()));
        return *this;
    }
    template <typename T>
    requires requires(const T& t)
    {
        {
            t.toJson()
            } -> std::convertible_to<QJsonValue>;
    }
    JsonWriter& put(const QString& key, const QList<T>& values)
    {
        QJsonArray array;
        for (const T& v : values)
            array.append(QJsonValue(v.toJson()));
        target.insert(key, array);
        return *this;
    }
    QJsonObject result() const { return target; }

private:
    QJsonObject target;
};

// Decodes a list of models from a JSON array; any bad element fails the list.
template <JsonDecodable T> std::optional<QList<T>> decodeList(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<T> out;
    for (const QJsonValue& item : value.toArray()) {
        std::optional<T> decoded = T::fromJson(item);
        if (!decoded)
            return std::nullopt;
        out.append(std::move(*decoded));
    }
    return out;
}
