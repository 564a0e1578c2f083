#include "net/JsonReader.h"

#include <cmath>
#include <limits>

namespace {
bool integral(double d)
{
    return std::isfinite(d) && std::floor(d) == d;
}
} // namespace

std::optional<qint64> exactInteger(double value)
{
    if (!integral(value) || std::fabs(value) > 9007199254740992.0)
        return std::nullopt;
    return static_cast<qint64>(value);
}

JsonReader JsonReader::of(const QJsonValue& value)
{
    JsonReader reader(value.toObject());
    if (!value.isObject())
        reader.fail(QStringLiteral("<root>"));
    return reader;
}

bool JsonReader::has(const QString& key) const
{
    return find(key).has_value();
}

std::optional<QJsonValueConstRef> JsonReader::find(const QString& key) const
{
    // A const lookup reads the value in place: no QJsonValue is made for it.
    const auto it = source.constFind(key);
    if (it == source.constEnd())
        return std::nullopt;
    const QJsonValueConstRef value = it.value();
    const QJsonValue::Type type = value.type();
    if (type == QJsonValue::Null || type == QJsonValue::Undefined)
        return std::nullopt;
    return value;
}

void JsonReader::fail(const QString& key)
{
    if (!failed)
        error = key;
    failed = true;
}

std::optional<int> JsonReader::integer(const QString& key)
{
    const std::optional<QJsonValueConstRef> v = find(key);
    if (!v)
        return std::nullopt;
    const double d = v->toDouble();
    if (!v->isDouble() || !integral(d) || d < std::numeric_limits<int>::min()
        || d > std::numeric_limits<int>::max()) {
        fail(key);
        return std::nullopt;
    }
    return static_cast<int>(d);
}

std::optional<qint64> JsonReader::integer64(const QString& key)
{
    const std::optional<QJsonValueConstRef> v = find(key);
    if (!v)
        return std::nullopt;
    const std::optional<qint64> n = v->isDouble() ? exactInteger(v->toDouble()) : std::nullopt;
    if (!n)
        fail(key);
    return n;
}

std::optional<double> JsonReader::number(const QString& key)
{
    const std::optional<QJsonValueConstRef> v = find(key);
    if (!v)
        return std::nullopt;
    if (!v->isDouble()) {
        fail(key);
        return std::nullopt;
    }
    return v->toDouble();
}

std::optional<QString> JsonReader::string(const QString& key)
{
    const std::optional<QJsonValueConstRef> v = find(key);
    if (!v)
        return std::nullopt;
    if (!v->isString()) {
        fail(key);
        return std::nullopt;
    }
    return v->toString();
}

std::optional<bool> JsonReader::boolean(const QString& key)
{
    const std::optional<QJsonValueConstRef> v = find(key);
    if (!v)
        return std::nullopt;
    if (!v->isBool()) {
        fail(key);
        return std::nullopt;
    }
    return v->toBool();
}

std::optional<QJsonObject> JsonReader::jsonObject(const QString& key)
{
    const std::optional<QJsonValueConstRef> v = find(key);
    if (!v)
        return std::nullopt;
    if (!v->isObject()) {
        fail(key);
        return std::nullopt;
    }
    return v->toObject();
}

std::optional<QJsonArray> JsonReader::jsonArray(const QString& key)
{
    const std::optional<QJsonValueConstRef> v = find(key);
    if (!v)
        return std::nullopt;
    if (!v->isArray()) {
        fail(key);
        return std::nullopt;
    }
    return v->toArray();
}

std::optional<QStringList> JsonReader::stringList(const QString& key)
{
    const std::optional<QJsonArray> array = jsonArray(key);
    if (!array)
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& item : *array) {
        if (!item.isString()) {
            fail(key);
            return std::nullopt;
        }
        out << item.toString();
    }
    return out;
}

std::optional<QList<int>> JsonReader::integerList(const QString& key)
{
    const std::optional<QJsonArray> array = jsonArray(key);
    if (!array)
        return std::nullopt;
    QList<int> out;
    for (const QJsonValue& item : *array) {
        const double d = item.toDouble();
        // Converting a double beyond int's range is undefined, so such a list is no list.
        if (!item.isDouble() || !integral(d) || d < std::numeric_limits<int>::min()
            || d > std::numeric_limits<int>::max()) {
            fail(key);
            return std::nullopt;
        }
        out << static_cast<int>(d);
    }
    return out;
}

std::optional<QList<double>> JsonReader::numberList(const QString& key)
{
    const std::optional<QJsonArray> array = jsonArray(key);
    if (!array)
        return std::nullopt;
    QList<double> out;
    for (const QJsonValue& item : *array) {
        if (!item.isDouble()) {
            fail(key);
            return std::nullopt;
        }
        out << item.toDouble();
    }
    return out;
}

JsonWriter& JsonWriter::put(const QString& key, int value)
{
    target.insert(key, value);
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, qint64 value)
{
    target.insert(key, value);
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, double value)
{
    target.insert(key, value);
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, bool value)
{
    target.insert(key, value);
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, const QString& value)
{
    target.insert(key, value);
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, const QStringList& value)
{
    target.insert(key, QJsonArray::fromStringList(value));
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, const QList<int>& value)
{
    QJsonArray array;
    for (int v : value)
        array.append(v);
    target.insert(key, array);
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, const QList<double>& value)
{
    QJsonArray array;
    for (double v : value)
        array.append(v);
    target.insert(key, array);
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, const QJsonValue& value)
{
    target.insert(key, value);
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, const QJsonObject& value)
{
    target.insert(key, value);
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, const QJsonArray& value)
{
    target.insert(key, value);
    return *this;
}
