#include "net/JsonReader.h"

#include "net/FastElement.h"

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

JsonReader JsonReader::of(const JsonNode& value)
{
    if (!value.fast)
        return of(value.qt);
    JsonReader reader;
    reader.fast = true;
    reader.node = value;
    reader.sourceMade = false;
    if (!FastElement::load(value.element).is_object())
        reader.fail(QStringLiteral("<root>"));
    return reader;
}

const QJsonObject& JsonReader::object() const
{
    if (!sourceMade) {
        source = node.toQt().toObject();
        sourceMade = true;
    }
    return source;
}

bool JsonReader::has(const QString& key) const
{
    return fast ? fastFind(key).has_value() : find(key).has_value();
}

std::optional<JsonNode> JsonReader::fastFind(const QString& key) const
{
    const simdjson::dom::element e = FastElement::load(node.element);
    if (!e.is_object())
        return std::nullopt;
    const std::optional<simdjson::dom::element> found = FastElement::member(e, key);
    if (!found || found->is_null())
        return std::nullopt;
    JsonNode out = node;
    FastElement::store(out.element, *found);
    return out;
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
    if (fast) {
        const std::optional<JsonNode> v = fastFind(key);
        if (!v)
            return std::nullopt;
        const simdjson::dom::element e = FastElement::load(v->element);
        const std::optional<double> d = FastElement::number(e);
        if (!d || !integral(*d) || *d < std::numeric_limits<int>::min()
            || *d > std::numeric_limits<int>::max()) {
            fail(key);
            return std::nullopt;
        }
        return static_cast<int>(*d);
    }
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
    if (fast) {
        const std::optional<JsonNode> v = fastFind(key);
        if (!v)
            return std::nullopt;
        const simdjson::dom::element e = FastElement::load(v->element);
        const std::optional<double> d = FastElement::number(e);
        const std::optional<qint64> n = d ? exactInteger(*d) : std::nullopt;
        if (!n)
            fail(key);
        return n;
    }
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
    if (fast) {
        const std::optional<JsonNode> v = fastFind(key);
        if (!v)
            return std::nullopt;
        const simdjson::dom::element e = FastElement::load(v->element);
        const std::optional<double> d = FastElement::number(e);
        if (!d)
            fail(key);
        return d;
    }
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
    if (fast) {
        const std::optional<JsonNode> v = fastFind(key);
        if (!v)
            return std::nullopt;
        const simdjson::dom::element e = FastElement::load(v->element);
        if (!e.is_string()) {
            fail(key);
            return std::nullopt;
        }
        return FastElement::text(std::string_view(e));
    }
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
    if (fast) {
        const std::optional<JsonNode> v = fastFind(key);
        if (!v)
            return std::nullopt;
        const simdjson::dom::element e = FastElement::load(v->element);
        if (!e.is_bool()) {
            fail(key);
            return std::nullopt;
        }
        return bool(e);
    }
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
    if (fast) {
        const std::optional<JsonNode> v = fastFind(key);
        if (!v)
            return std::nullopt;
        const simdjson::dom::element e = FastElement::load(v->element);
        if (!e.is_object()) {
            fail(key);
            return std::nullopt;
        }
        return FastElement::toQt(e).toObject();
    }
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
    if (fast) {
        const std::optional<JsonNode> v = fastFind(key);
        if (!v)
            return std::nullopt;
        const simdjson::dom::element e = FastElement::load(v->element);
        if (!e.is_array()) {
            fail(key);
            return std::nullopt;
        }
        return FastElement::toQt(e).toArray();
    }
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
