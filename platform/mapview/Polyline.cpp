/*
 * Keeps a line on at most one map at a time: setMap leaves the old map before joining the new one,
 * and destruction leaves the current one.
 */
#include "platform/mapview/Polyline.h"

#include "platform/mapview/MapView.h"

Polyline::Polyline(const MapPath& path, QObject* parent)
    : QObject(parent)
    , path(path)
{
}

Polyline::~Polyline()
{
    if (owner)
        owner->removePolyline(this);
}

void Polyline::setMap(MapView* map)
{
    if (owner == map)
        return;
    if (owner)
        owner->removePolyline(this);
    owner = map;
    if (map)
        map->addPolyline(this);
}
