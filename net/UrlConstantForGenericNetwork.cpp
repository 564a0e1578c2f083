#include "net/UrlConstantForGenericNetwork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <cmath>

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

QByteArray UrlConstantForGenericNetwork::encodeQueryComponent(const QString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        if (keptInQuery(c)) {
            out.append(c);
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out.append('%');
            out.append(hex[byte >> 4]);
            out.append(hex[byte & 0xF]);
        }
    }
    return out;
}

QString UrlConstantForGenericNetwork::decimalText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    char buffer[64];
    const double magnitude = std::fabs(value);
    const bool fixed = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
    const auto result = fixed
        ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
        : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (fixed && !text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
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

QStringList UrlConstantForGenericNetwork::sortedKeys(const Parameters& parameters)
{
    QStringList keys = parameters.keys();
    // QString compares UTF-16 code units, which puts keys beyond the BMP before
    // U+E000..U+FFFF; scalar order needs the code points themselves.
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        const QList<uint> ua = a.toUcs4();
        const QList<uint> ub = b.toUcs4();
        return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
    });
    return keys;
}

QByteArray UrlConstantForGenericNetwork::makeURL(
    const QString& baseURL, const Parameters& parameters, const QString& path)
{
    QByteArray url = baseURL.toUtf8() + '/' + path.toUtf8();
    for (const QString& key : sortedKeys(parameters)) {
        url += url.contains('?') ? '&' : '?';
        url += encodeQueryComponent(key);
        url += '=';
        url += encodeQueryComponent(plainText(parameters.value(key)));
    }
    return url;
}
