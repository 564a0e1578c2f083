#pragma once

#include <QGeoCoordinate>

// Where a map looks: the point at the view's centre, the zoom (the world is
// 256 * 2^zoom points wide), the bearing (degrees clockwise from north) and the
// viewing angle (degrees of tilt from straight down).
struct MapCamera {
    QGeoCoordinate target;
    double zoom = 0;
    double bearing = 0;
    double viewingAngle = 0;

    MapCamera() = default;
    MapCamera(
        const QGeoCoordinate& target, double zoom, double bearing = 0, double viewingAngle = 0)
        : target(target)
        , zoom(zoom)
        , bearing(bearing)
        , viewingAngle(viewingAngle)
    {
    }
    bool operator==(const MapCamera&) const = default;
};
