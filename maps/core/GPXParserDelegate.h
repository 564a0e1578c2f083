#pragma once

#include <QGeoCoordinate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

class QByteArray;

// Collects the track points of a GPX document in document order, from the element
// starts and ends of a streaming XML parser.
class GPXParserDelegate {
public:
    QList<QGeoCoordinate> coordinates;
    std::optional<QGeoCoordinate> currentCoordinate;

    void didStartElement(const QString& elementName, const QMap<QString, QString>& attributes);
    void didEndElement(const QString& elementName);

    // Runs a streaming XML parser over the document with a fresh delegate; parsing
    // stops at the first XML error, keeping the points read until then.
    static QList<QGeoCoordinate> parse(const QByteArray& document);
    // The whole text as one number in the C locale: no blank before it, nothing after.
    static std::optional<double> parseNumber(const QString& text);
};
