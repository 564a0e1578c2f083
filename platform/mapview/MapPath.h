#pragma once

#include <QGeoCoordinate>
#include <QList>
#include <QString>

// A path of coordinates, as drawn by a Polyline.
class MapPath {
public:
    QList<QGeoCoordinate> coordinates;

    int count() const { return int(coordinates.size()); }
    // Decodes the encoded-polyline format (1e-5 degrees, deltas in 5-bit groups offset
    // by 63). Malformed or truncated text gives an empty path; nothing past the end of
    // the text is ever read.
    static MapPath fromEncoded(const QString& encoded);
    static MapPath fromEncoded(const QByteArray& encoded);
    QString encodedPath() const;
};
