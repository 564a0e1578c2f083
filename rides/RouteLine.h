#pragma once

#include <QColor>
#include <QGeoCoordinate>
#include <QObject>
#include <QPointer>
#include <QString>

class MapView;
class Polyline;

// A route drawn on a map from its encoded path. The map's own line type is reached only
// here: the Directions records name a different Polyline, and the two must not meet in
// one file.
class RouteLine : public QObject {
    Q_OBJECT
public:
    RouteLine(const QString& encodedPath, double width, const QColor& colour, MapView* map);
    // Takes the line off its map.
    ~RouteLine() override;

    double strokeWidth() const;
    QColor strokeColor() const;
    int pointCount() const;
    // The last point of the path; invalid without one.
    QGeoCoordinate end() const;
    bool isOnMap() const;

private:
    QPointer<Polyline> line;
};
