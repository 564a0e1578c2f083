/*
 * Reads typed fields out of one JSON object and writes them into another. A reader works on a Qt
 * object or on a fast element; the typed getters pass through read, which picks the source, looks
 * the key up and applies the matching conversion. An absent or null field gives nothing and is no
 * error, while a present field of the wrong type marks the reader as failed, so callers read all
 * their fields first and then test ok() once. On the fast side the fields are indexed at the first
 * lookup, and a cursor makes reading them in body order cheap.
 */
#include "net/JsonReader.h"

#include "net/FastElement.h"
#include "net/JsonNumber.h"

#include <QVariant>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
bool integral(double d)
{
    // The finite test is needed because infinity equals its own floor.
    return std::isfinite(d) && std::floor(d) == d;
}
} // namespace

std::optional<qint64> exactInteger(double value)
{
    // Up to 2^53 each whole number has its own double. Beyond it neighbours merge:
    // 9007199254740993 turns into 9007199254740992, so a larger double no longer tells which
    // integer was meant.
    if (!integral(value) || std::fabs(value) > 9007199254740992.0)
        return std::nullopt;
    return static_cast<qint64>(value);
}

std::optional<qint64> exactInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // Qt keeps an integer literal that fits in 64 bits as an integer.
    const QVariant number = value.toVariant();
    // This path skips the 2^53 limit, since the digits never went through a double.
    if (number.typeId() == QMetaType::LongLong)
        return number.toLongLong();
    return exactInteger(value.toDouble());
}

JsonReader JsonReader::of(const QJsonValue& value)
{
    // For a value that is no object toObject gives an empty one, so later lookups find nothing and
    // the root stays the reported error.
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
    // Puts off the costly conversion to a Qt object until object() is called; readers that use
    // just the typed getters never pay for it.
    reader.sourceMade = false;
    if (!FastElement::load(value.element).is_object())
        reader.fail(QStringLiteral("<root>"));
    return reader;
}

// Fills a cache although it is const, as the lookups below also do, so one reader must not be used
// from several threads at once.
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

// Lists the object's fields in body order. The entries point at the key bytes inside the parsed
// document instead of copying them, so that document must outlive the reader.
void JsonReader::indexFields() const
{
    // Set before the type test, so a reader whose root is no object is left with an empty index
    // and does not try again.
    indexed = true;
    const simdjson::dom::element e = FastElement::load(node.element);
    if (!e.is_object())
        return;
    // Keys written twice are rare: a sketch of the keys met (a bit for each length and
    // pair of end characters) sends only a possible repeat to the exact comparison.
    quint64 seen = 0;
    for (const simdjson::dom::key_value_pair field : simdjson::dom::object(e)) {
        FastField f;
        f.key = field.key.data();
        f.keySize = qsizetype(field.key.size());
        FastElement::store(f.value, field.value);
        const unsigned front = f.keySize ? static_cast<unsigned char>(f.key[0]) : 0;
        const unsigned back = f.keySize ? static_cast<unsigned char>(f.key[f.keySize - 1]) : 0;
        // For "id" the sum is 2 * 7 + 100 * 3 + 105 = 419, which gives bit 35; "ids" gives 471 and
        // bit 23. Different keys may share a bit, which costs a comparison but cannot report a
        // false repeat.
        const quint64 bit = quint64(1) << ((size_t(f.keySize) * 7 + back * 3 + front) & 63);
        if (!repeatedKeys && (seen & bit)) {
            for (const FastField& earlier : fields) {
                if (earlier.keySize == f.keySize
                    && std::memcmp(earlier.key, f.key, size_t(f.keySize)) == 0) {
                    repeatedKeys = true;
                    break;
                }
            }
        }
        seen |= bit;
        fields.append(f);
    }
}

// Finds a key by scanning in a circle from just after the previous hit. With fields id, name, age
// and "name" read last, the cursor is 2: "age" matches at once, while "id" is compared with age,
// wraps round and matches at 0. A missing key costs a full round and leaves the cursor alone.
const std::byte* JsonReader::fastValue(const QString& key) const
{
    if (!indexed)
        indexFields();
    const qsizetype n = fields.size();
    qsizetype at = -1;
    qsizetype i = cursor;
    for (qsizetype step = 0; step < n; ++step, ++i) {
        if (i == n)
            i = 0;
        const FastField& f = fields[i];
        if (FastElement::keyEquals(std::string_view(f.key, size_t(f.keySize)), key)) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return nullptr;
    if (repeatedKeys) {
        // The last of the repeated key, whichever one the scan met first.
        for (qsizetype j = n - 1; j > at; --j) {
            const FastField& f = fields[j];
            if (FastElement::keyEquals(std::string_view(f.key, size_t(f.keySize)), key)) {
                at = j;
                break;
            }
        }
    }
    // Wrapping here keeps the cursor below n, which the scan relies on when it indexes its first
    // field.
    cursor = at + 1 == n ? 0 : at + 1;
    const std::byte* value = fields[at].value;
    // Null is treated as absent, as find does for Qt values. With a repeated key the last value
    // decides, even if it is null and an earlier one was not.
    return FastElement::load(value).is_null() ? nullptr : value;
}

std::optional<JsonNode> JsonReader::fastFind(const QString& key) const
{
    const std::byte* value = fastValue(key);
    if (!value)
        return std::nullopt;
    JsonNode out;
    out.fast = true;
    std::memcpy(out.element, value, sizeof out.element);
    return out;
}

// The reference handed back points into source, so it must not be kept beyond the reader or a
// change of that object.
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
    // The first failing key is kept, as later failures often follow from it; the failed state
    // itself is not cleared here.
    if (!failed)
        error = key;
    failed = true;
}

// An empty result has two meanings: the field was absent or null, or it was present and the
// conversion refused it. Only the second calls fail, so a caller with a required field has to
// check the result itself as well as ok().
template <class T, class FromFast, class FromQt>
std::optional<T> JsonReader::read(const QString& key, FromFast fromFast, FromQt fromQt)
{
    std::optional<T> out;
    if (fast) {
        const std::byte* v = fastValue(key);
        if (!v)
            return std::nullopt;
        out = fromFast(FastElement::load(v));
    } else {
        const std::optional<QJsonValueConstRef> v = find(key);
        if (!v)
            return std::nullopt;
        out = fromQt(*v);
    }
    if (!out)
        fail(key);
    return out;
}

namespace {
// Converting a double beyond int's range is undefined, so such a number is no int.
std::optional<int> intOf(std::optional<double> d)
{
    // Both limits of int are exact as doubles, so the comparison does not round: 2147483647
    // passes, 2147483648 and 3.5 do not, and 3.0 gives 3.
    if (!d || !integral(*d) || *d < std::numeric_limits<int>::min()
        || *d > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*d);
}

std::optional<double> qtNumber(QJsonValueConstRef v)
{
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}
} // namespace

std::optional<int> JsonReader::integer(const QString& key)
{
    return read<int>(
        key,
        [](simdjson::dom::element e) -> std::optional<int> {
            if (e.type() == simdjson::dom::element_type::INT64) {
                // Compared as 64-bit integers before narrowing, so an oversized id is refused
                // instead of being cut down to its low bits.
                const int64_t v = int64_t(e);
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                    return int(v);
                return std::nullopt;
            }
            return intOf(FastElement::number(e));
        },
        [](QJsonValueConstRef v) { return intOf(qtNumber(v)); });
}

std::optional<qint64> JsonReader::integer64(const QString& key)
{
    // Integer literals are read as integers: through a double, ids above 2^53 would
    // lose digits.
    return read<qint64>(
        key,
        [](simdjson::dom::element e) -> std::optional<qint64> {
            if (e.type() == simdjson::dom::element_type::INT64)
                return int64_t(e);
            if (e.type() == simdjson::dom::element_type::UINT64)
                return std::nullopt; // beyond qint64
            // QJsonDocument keeps any whole number within 64 bits as an integer, however
            // it is written ("1e18").
            if (e.type() == simdjson::dom::element_type::DOUBLE)
                return JsonNumber::whole(double(e));
            return std::nullopt;
        },
        [](QJsonValueConstRef v) { return exactInteger(QJsonValue(v)); });
}

std::optional<double> JsonReader::number(const QString& key)
{
    return read<double>(
        key, [](simdjson::dom::element e) { return FastElement::number(e); },
        [](QJsonValueConstRef v) { return qtNumber(v); });
}

std::optional<QString> JsonReader::string(const QString& key)
{
    // Nothing is coerced: a number under this key is a failure, not its digits as text.
    return read<QString>(
        key,
        [](simdjson::dom::element e) -> std::optional<QString> {
            if (!e.is_string())
                return std::nullopt;
            return FastElement::text(std::string_view(e));
        },
        [](QJsonValueConstRef v) -> std::optional<QString> {
            if (!v.isString())
                return std::nullopt;
            return v.toString();
        });
}

std::optional<bool> JsonReader::boolean(const QString& key)
{
    return read<bool>(
        key,
        [](simdjson::dom::element e) -> std::optional<bool> {
            if (!e.is_bool())
                return std::nullopt;
            return bool(e);
        },
        [](QJsonValueConstRef v) -> std::optional<bool> {
            if (!v.isBool())
                return std::nullopt;
            return v.toBool();
        });
}

std::optional<QJsonObject> JsonReader::jsonObject(const QString& key)
{
    return read<QJsonObject>(
        key,
        [](simdjson::dom::element e) -> std::optional<QJsonObject> {
            if (!e.is_object())
                return std::nullopt;
            // Copies the whole subtree into Qt values, so the result stays valid after the parsed
            // document is gone.
            return FastElement::toQt(e).toObject();
        },
        [](QJsonValueConstRef v) -> std::optional<QJsonObject> {
            if (!v.isObject())
                return std::nullopt;
            return v.toObject();
        });
}

std::optional<QJsonArray> JsonReader::jsonArray(const QString& key)
{
    return read<QJsonArray>(
        key,
        [](simdjson::dom::element e) -> std::optional<QJsonArray> {
            if (!e.is_array())
                return std::nullopt;
            return FastElement::toQt(e).toArray();
        },
        [](QJsonValueConstRef v) -> std::optional<QJsonArray> {
            if (!v.isArray())
                return std::nullopt;
            return v.toArray();
        });
}

// One item of another type rejects the whole list, null items included, so callers never get a
// shortened list. An empty array gives an empty list. If the field is no array, jsonArray has
// already recorded the failure.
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
    for (QJsonValueConstRef item : *array) {
        // Items follow the same rule as a single integer: [1, 2.0] gives 1 and 2, while [1, 2.5]
        // fails the field.
        const std::optional<int> n = intOf(qtNumber(item));
        if (!n) {
            fail(key);
            return std::nullopt;
        }
        out << *n;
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

// The put methods return the writer so that calls can be chained. Putting a key a second time
// replaces its earlier value.
JsonWriter& JsonWriter::put(const QString& key, int value)
{
    target.insert(key, value);
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, qint64 value)
{
    // Stored as a 64-bit integer, so ids above 2^53 keep all their digits.
    target.insert(key, value);
    return *this;
}

JsonWriter& JsonWriter::put(const QString& key, double value)
{
    // JSON has no NaN or infinity; Qt writes such a double as null, which a reader then takes as
    // an absent field.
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
    // An empty list still writes the key with an empty array, so it reads back as an empty list
    // and not as an absent one.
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
    // An undefined value removes the key from the object, while a null value is written as null.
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
