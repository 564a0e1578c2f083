/*
 * Draws a route as a Polyline but hands it out as a plain QObject, so callers need not know the
 * map's line type.
 */
#include "carpool/RouteLine.h"

#include "platform/mapview/MapPath.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Polyline.h"
#include "ui/AppColors.h"

QObject* RouteLine::draw(MapView* map, const QString& encodedPath, QObject* owner)
{
    auto* line = new Polyline(MapPath::fromEncoded(encodedPath), owner);
    line->strokeWidth = 3;
    line->strokeColor = AppColors::main();
    line->setMap(map);
    return line;
}

void RouteLine::remove(QObject* line)
{
    // The cast gives null for a null pointer or another kind of object, and both are ignored.
    if (auto* drawn = qobject_cast<Polyline*>(line)) {
        drawn->setMap(nullptr);
        drawn->deleteLater();
    }
}
