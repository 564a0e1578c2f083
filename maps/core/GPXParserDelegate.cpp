/*
 * Turns the trkpt elements of a GPX document into a list of coordinates. parse() feeds element
 * starts and ends to a local delegate: a start parks a coordinate in currentCoordinate, and the
 * matching end moves it to the list. A point with an absent or unreadable number is skipped
 * without stopping the rest.
 */
#include "maps/core/GPXParserDelegate.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {
const QString trackPoint = QStringLiteral("trkpt");

locale_t cLocale()
{
    // Created once and kept for the whole run. Under a process locale with a decimal comma, plain
    // strtod would stop at the point in "52.5".
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return locale;
}
} // namespace

std::optional<double> GPXParserDelegate::parseNumber(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // strtod skips leading blanks by itself, so " 1" has to be refused here. An empty text would
    // pass the end check below and count as 0.
    if (bytes.isEmpty() || std::isspace(static_cast<unsigned char>(bytes.front())))
        return std::nullopt;
    char* end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, cLocale());
    // In "12.5m" reading stops at the "m", before the end of the bytes, so the text gives no
    // number.
    if (end != bytes.constData() + bytes.size())
        return std::nullopt;
    return value;
}

void GPXParserDelegate::didStartElement(
    const QString& elementName, const QMap<QString, QString>& attributes)
{
    if (elementName != trackPoint || attributes.isEmpty())
        return;
    const auto lat = attributes.constFind(QStringLiteral("lat"));
    const auto lon = attributes.constFind(QStringLiteral("lon"));
    if (lat == attributes.constEnd() || lon == attributes.constEnd())
        return;
    const std::optional<double> latitude = parseNumber(*lat);
    const std::optional<double> longitude = parseNumber(*lon);
    if (!latitude || !longitude)
        return;
    currentCoordinate = QGeoCoordinate(*latitude, *longitude);
}

void GPXParserDelegate::didEndElement(const QString& elementName)
{
    // No parked coordinate means that the start of this point was refused.
    if (elementName != trackPoint || !currentCoordinate)
        return;
    coordinates.append(*currentCoordinate);
    currentCoordinate.reset();
}

QList<QGeoCoordinate> GPXParserDelegate::parse(const QByteArray& document)
{
    GPXParserDelegate delegate;
    QXmlStreamReader reader(document);
    // The element's name as written, prefix included: "gpx:trkpt" is not a track point.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            QMap<QString, QString> attributes;
            for (const QXmlStreamAttribute& a : reader.attributes())
                attributes.insert(a.qualifiedName().toString(), a.value().toString());
            delegate.didStartElement(reader.qualifiedName().toString(), attributes);
            break;
        }
        case QXmlStreamReader::EndElement:
            delegate.didEndElement(reader.qualifiedName().toString());
            break;
        default:
            break;
        }
    }
    return delegate.coordinates;
}
