#include "net/UrlConstantForGenericNetwork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {
bool keptInQuery(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case '!':
    case '$':
    case '\'':
    case '(':
    case ')':
    case '*':
    case ',':
    case ';':
    case ':':
    case '@':
    case '/':
        return true;
    default:
        return false;
    }
}
} // namespace

namespace {
// Percent-encodes UTF-8 bytes onto the end of out: written in place into the largest
// size they can take, then cut to length.
template <typename Byte> void appendEncoded(QByteArray& out, const Byte* from, qsizetype n)
{
    static const char hex[] = "0123456789ABCDEF";
    const qsizetype start = out.size();
    out.resize(start + n * 3);
    char* to = out.data() + start;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = char(from[i]);
        if (keptInQuery(c)) {
            *to++ = c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            *to++ = '%';
            *to++ = hex[byte >> 4];
            *to++ = hex[byte & 0xF];
        }
    }
    out.truncate(to - out.constData());
}

// The UTF-8 form of a text onto the end of out; an ASCII one (nearly every base and
// path) without a copy of its own.
void appendUtf8(QByteArray& out, const QString& text)
{
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    if (!std::all_of(chars, chars + n, [](char16_t c) { return c < 0x80; })) {
        out += text.toUtf8();
        return;
    }
    const qsizetype start = out.size();
    out.resize(start + n);
    std::copy(chars, chars + n, out.data() + start);
}

// The same for a text: an ASCII one (every key and most values) straight from its
// characters, any other through its UTF-8 form.
void appendEncoded(QByteArray& out, const QString& text)
{
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    if (std::all_of(chars, chars + n, [](char16_t c) { return c < 0x80; })) {
        appendEncoded(out, chars, n);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    appendEncoded(out, utf8.constData(), utf8.size());
}
} // namespace

QByteArray UrlConstantForGenericNetwork::encodeQueryComponent(const QString& text)
{
    QByteArray out;
    appendEncoded(out, text);
    return out;
}

namespace {
// The query text of a decimal into buffer (64 bytes): its length.
qsizetype decimalChars(double value, char* buffer)
{
    const auto copy = [buffer](const char* text) {
        const qsizetype n = qsizetype(std::strlen(text));
        std::memcpy(buffer, text, size_t(n));
        return n;
    };
    if (std::isnan(value))
        return copy("nan");
    if (std::isinf(value))
        return copy(value > 0 ? "inf" : "-inf");
    const double magnitude = std::fabs(value);
    const bool fixed = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
    const auto result = fixed
        ? std::to_chars(buffer, buffer + 60, value, std::chars_format::fixed)
        : std::to_chars(buffer, buffer + 60, value, std::chars_format::scientific);
    qsizetype n = result.ptr - buffer;
    if (fixed && std::find(buffer, buffer + n, '.') == buffer + n) {
        buffer[n++] = '.';
        buffer[n++] = '0';
    }
    return n;
}
} // namespace

QString UrlConstantForGenericNetwork::decimalText(double value)
{
    char buffer[64];
    return QString::fromLatin1(buffer, decimalChars(value, buffer));
}

QString UrlConstantForGenericNetwork::plainText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return QString::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return decimalText(value.toDouble());
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QStringLiteral("nil");
    default:
        break;
    }
    // Lists and dictionaries have no query form of their own; their JSON text stands in.
    if (std::optional<QJsonValue> json = ParameterCoding::toJson(value)) {
        if (json->isArray())
            return QString::fromUtf8(QJsonDocument(json->toArray()).toJson(QJsonDocument::Compact));
        if (json->isObject())
            return QString::fromUtf8(
                QJsonDocument(json->toObject()).toJson(QJsonDocument::Compact));
    }
    return value.toString();
}

namespace {
bool hasSurrogates(const QString& text)
{
    for (const QChar c : text) {
        if (c.isSurrogate())
            return true;
    }
    return false;
}

// Code-point order. Without surrogates UTF-16 order is the same and needs no copy.
bool scalarLess(const QString& a, const QString& b)
{
    if (!hasSurrogates(a) && !hasSurrogates(b))
        return a < b;
    const QList<uint> ua = a.toUcs4();
    const QList<uint> ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}
} // namespace

QStringList UrlConstantForGenericNetwork::sortedKeys(const Parameters& parameters)
{
    QStringList keys = parameters.keys();
    // The map's own order compares UTF-16 code units, which puts keys beyond the BMP
    // before U+E000..U+FFFF; scalar order needs the code points themselves. Without
    // such keys the two orders are the same.
    if (std::any_of(keys.cbegin(), keys.cend(), hasSurrogates))
        std::sort(keys.begin(), keys.end(), scalarLess);
    return keys;
}

QByteArray UrlConstantForGenericNetwork::makeURL(
    const QString& baseURL, const Parameters& parameters, const QString& path)
{
    QByteArray url;
    url.reserve(baseURL.size() + path.size() + 32 * (parameters.size() + 1));
    appendUtf8(url, baseURL);
    url += '/';
    appendUtf8(url, path);
    return withQuery(std::move(url), parameters);
}

QByteArray UrlConstantForGenericNetwork::withQuery(QByteArray url, const Parameters& parameters)
{
    if (parameters.isEmpty())
        return url;
    url.reserve(url.size() + 32 * parameters.size());
    bool hasQuery = url.contains('?');
    const auto append = [&](const QString& key, const QVariant& value) {
        url += hasQuery ? '&' : '?';
        hasQuery = true;
        appendEncoded(url, key);
        url += '=';
        // Texts, numbers and flags are written straight in; other kinds through plainText.
        char buffer[64];
        switch (value.typeId()) {
        case QMetaType::QString:
            appendEncoded(url, value.toString());
            break;
        case QMetaType::Bool:
            url += value.toBool() ? "true" : "false";
            break;
        case QMetaType::Int:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
            url.append(buffer,
                std::to_chars(buffer, buffer + sizeof buffer, value.toLongLong()).ptr - buffer);
            break;
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::UShort:
            url.append(buffer,
                std::to_chars(buffer, buffer + sizeof buffer, value.toULongLong()).ptr - buffer);
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            appendEncoded(url, buffer, decimalChars(value.toDouble(), buffer));
            break;
        default:
            appendEncoded(url, plainText(value));
            break;
        }
    };
    const bool mapOrder = std::none_of(parameters.keyBegin(), parameters.keyEnd(),
        [](const QString& k) { return hasSurrogates(k); });
    if (mapOrder) {
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            append(it.key(), it.value());
        return url;
    }
    for (const QString& key : sortedKeys(parameters))
        append(key, parameters.value(key));
    return url;
}
