/*
 * Decodes the path once, at construction, and keeps the resulting line on the map for as long as
 * this object lives. The getters read from that line and fall back to zero, false or an invalid
 * value when it is gone.
 */
#include "rides/RouteLine.h"

#include "platform/mapview/MapPath.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Polyline.h"

RouteLine::RouteLine(const QString& encodedPath, double width, const QColor& colour, MapView* map)
    : QObject(map)
    , line(new Polyline(MapPath::fromEncoded(encodedPath), this))
{
    line->strokeWidth = width;
    line->strokeColor = colour;
    line->setMap(map);
}

RouteLine::~RouteLine()
{
    // The line is a child of this object, and QObject deletes children after this body, so it can
    // still be reached here.
    if (line)
        line->setMap(nullptr);
}

double RouteLine::strokeWidth() const
{
    return line ? line->strokeWidth : 0;
}

QColor RouteLine::strokeColor() const
{
    return line ? line->strokeColor : QColor();
}

int RouteLine::pointCount() const
{
    return line ? line->path.count() : 0;
}

QGeoCoordinate RouteLine::end() const
{
    return line && !line->path.coordinates.isEmpty() ? line->path.coordinates.last()
                                                     : QGeoCoordinate();
}

bool RouteLine::isOnMap() const
{
    return line && line->map();
}
