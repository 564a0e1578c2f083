/*
 * Encodes parameter dictionaries as compact JSON and merges changes into them. jsonBody writes
 * plain values directly and, at the first value or key it cannot write that way, starts over with
 * qtJsonBody, which converts through toJson and QJsonDocument. The type lists in toJson and
 * appendJsonValue must stay in step, or the two routes would accept different values. A value JSON
 * cannot hold makes the whole body absent.
 */
#include "net/Parameters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace ParameterCoding {

std::optional<QJsonValue> toJson(const QVariant& value)
{
    switch (value.typeId()) {
    // An invalid QVariant reports UnknownType, so a key holding one is sent as null and not
    // refused.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QJsonValue(QJsonValue::Null);
    case QMetaType::Bool:
        return QJsonValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QJsonValue(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // JSON integers are kept as qint64 here, so a larger unsigned value is refused before the
        // conversion could wrap it to a negative number.
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return QJsonValue(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // JSON has no notation for NaN or the infinities.
        if (!std::isfinite(d))
            return std::nullopt;
        return QJsonValue(d);
    }
    case QMetaType::QString:
        return QJsonValue(value.toString());
    case QMetaType::QStringList: {
        QJsonArray array;
        for (const QString& s : value.toStringList())
            array.append(s);
        return array;
    }
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant& item : value.toList()) {
            // Lists and maps recurse, and one element that cannot be written makes the whole
            // container, and so the whole body, absent.
            std::optional<QJsonValue> json = toJson(item);
            if (!json)
                return std::nullopt;
            array.append(*json);
        }
        return array;
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            std::optional<QJsonValue> json = toJson(it.value());
            if (!json)
                return std::nullopt;
            object.insert(it.key(), *json);
        }
        return object;
    }
    case QMetaType::QJsonValue:
        return value.toJsonValue();
    case QMetaType::QJsonObject:
        return value.toJsonObject();
    case QMetaType::QJsonArray:
        return value.toJsonArray();
    default:
        // Kinds not listed above, a QDateTime for instance, are refused and not turned into text,
        // so callers must convert them first.
        return std::nullopt;
    }
}

namespace {
// Appends text as a JSON string the way QJsonDocument writes it: UTF-8, with '"', '\\'
// and control characters escaped. False for text with surrogates, whose lone halves
// Qt escapes in its own way: such text goes the Qt way.
bool appendJsonString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    bool ascii = true;
    for (qsizetype i = 0; i < n; ++i) {
        // The scan finishes before the first byte is appended, so a false result leaves out as it
        // was.
        if (chars[i] >= 0xD800 && chars[i] <= 0xDFFF)
            return false;
        // Pure ASCII text has one byte per character, the same in UTF-8, and can skip the
        // conversion further down.
        ascii = ascii && chars[i] < 0x80;
    }
    out += '"';
    const auto put = [&out](unsigned char c) {
        // The parameter is unsigned, so UTF-8 bytes from 0x80 up compare above 0x20 and pass
        // through unescaped.
        if (c >= 0x20 && c != '"' && c != '\\') {
            out += char(c);
            return;
        }
        out += '\\';
        switch (c) {
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        case '\b':
            out += 'b';
            break;
        case '\f':
            out += 'f';
            break;
        case '\n':
            out += 'n';
            break;
        case '\r':
            out += 'r';
            break;
        case '\t':
            out += 't';
            break;
        default:
            // Only control characters below 0x20 get here, so the first two of the four hex digits
            // are zero. For 0x1f, c >> 4 gives 1 and c & 0xF gives f, which makes u001f after the
            // backslash.
            out += "u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    };
    if (ascii) {
        for (qsizetype i = 0; i < n; ++i)
            put(static_cast<unsigned char>(chars[i]));
    } else {
        const QByteArray utf8 = text.toUtf8();
        for (const char c : utf8)
            put(static_cast<unsigned char>(c));
    }
    out += '"';
    return true;
}

void appendInteger(QByteArray& out, qint64 value)
{
    // The longest qint64, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room. It writes no terminator, so the length comes from the returned pointer.
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer);
}

// notWritable is final for the whole body, while otherKind only asks for the slower conversion.
enum class Written { done, notWritable, otherKind };

// Writes one value of a flat dictionary straight to out, as QJsonDocument would write
// it: otherKind for lists, dictionaries and Qt JSON values, which take the Qt way.
Written appendJsonValue(QByteArray& out, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        out += "null";
        return Written::done;
    case QMetaType::Bool:
        out += value.toBool() ? "true" : "false";
        return Written::done;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        appendInteger(out, value.toLongLong());
        return Written::done;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return Written::notWritable;
        appendInteger(out, value.toLongLong());
        return Written::done;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return Written::notWritable;
        // The shortest form that reads back as the same double: 0.1 is written as 0.1, not with a
        // tail of rounding digits. The current locale has no influence.
        out += QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
        return Written::done;
    }
    case QMetaType::QString:
        // Text with surrogates, an emoji for example, sends the whole dictionary through
        // QJsonDocument.
        return appendJsonString(out, value.toString()) ? Written::done : Written::otherKind;
    default:
        return Written::otherKind;
    }
}
} // namespace

std::optional<QByteArray> jsonBody(const Parameters& parameters)
{
    // A dictionary of plain values (nearly every body) is written straight out, in the
    // map's order, which is the order QJsonObject keeps its keys in.
    QByteArray out;
    // Two bytes for the braces and a rough 24 for each entry. This is only a capacity hint: longer
    // entries make the array grow.
    out.reserve(2 + 24 * parameters.size());
    out += '{';
    bool plain = true;
    for (auto it = parameters.cbegin(); it != parameters.cend() && plain; ++it) {
        if (it != parameters.cbegin())
            out += ',';
        plain = appendJsonString(out, it.key());
        if (!plain)
            break;
        out += ':';
        switch (appendJsonValue(out, it.value())) {
        case Written::done:
            break;
        case Written::notWritable:
            // No second attempt is made, as toJson refuses the same values.
            return std::nullopt;
        case Written::otherKind:
            // The break leaves only the switch, and the loop then stops on its own test of plain.
            plain = false;
            break;
        }
    }
    if (plain) {
        // An empty dictionary skips the loop and gives {}.
        out += '}';
        return out;
    }
    // The partly written text is dropped and the whole dictionary converted again, so nothing is
    // written twice.
    return qtJsonBody(parameters);
}

std::optional<QByteArray> qtJsonBody(const Parameters& parameters)
{
    QJsonObject object;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        std::optional<QJsonValue> json = toJson(it.value());
        if (!json)
            return std::nullopt;
        object.insert(it.key(), *json);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace ParameterCoding

// With base {a: 1, b: 2} and extra {a: 5, b: no value, c: no value} the result is {a: 5}. Removing
// the missing c does nothing.
Parameters mergeParameters(const std::optional<ParameterChanges>& extra, const Parameters& base)
{
    if (!extra)
        return base;
    Parameters result = base;
    for (auto it = extra->begin(); it != extra->end(); ++it) {
        // This tests whether the optional holds something, not whether the QVariant is valid: an
        // entry holding an invalid QVariant stays in the result and is later written as null.
        if (it.value())
            result.insert(it.key(), *it.value());
        else
            result.remove(it.key());
    }
    return result;
}
