#pragma once

#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "rides/RouteLine.h"
#include "rides/UberDriverPopupVC.h"
#include "rides/UberMapVC.h"
#include "rides/UberPassengerPopupVC.h"

#include <QRectF>
#include <QString>

// What a rider sees of the ride map: the map view less the navigation bar and the bottom
// panel drawn over it, found from the widgets on screen.
namespace RideMapSight {

// The uncovered part of the map, in the map view's coordinates.
inline QRectF uncovered(UberMapVC* map)
{
    MapView* view = map->mapView;
    QRectF sight(QPointF(0, 0), QSizeF(view->size()));
    QWidget* window = view->window();
    const auto inView = [&](QWidget* cover) {
        return QRectF(
            view->mapFrom(window, cover->mapTo(window, QPoint(0, 0))), QSizeF(cover->size()));
    };
    NavigationController* navigation = map->navigationController();
    if (NavigationBar* bar = navigation ? navigation->navigationBar() : nullptr;
        bar && bar->isVisible())
        sight.setTop(std::max(sight.top(), inView(bar).bottom()));
    for (ViewController* panel : { static_cast<ViewController*>(map->popupVC.data()),
             static_cast<ViewController*>(map->passengerPopupVC.data()) }) {
        if (panel && panel->isVisible())
            sight.setBottom(std::min(sight.bottom(), inView(panel).top()));
    }
    return sight;
}

// Empty when each marker's point lies inside the uncovered map, its edges included;
// otherwise which one does not, and where.
inline QString markersOutOfSight(UberMapVC* map)
{
    const QRectF sight = uncovered(map).adjusted(-0.5, -0.5, 0.5, 0.5);
    QString out;
    for (Marker* marker : { map->sourceMarker.data(), map->destinationMarker.data() }) {
        if (!marker)
            continue;
        const QPointF at = map->mapView->pointForCoordinate(marker->position());
        if (!sight.contains(at))
            out += QStringLiteral("%1 at %2,%3 outside %4,%5 %6x%7; ")
                       .arg(marker->title)
                       .arg(at.x())
                       .arg(at.y())
                       .arg(sight.x())
                       .arg(sight.y())
                       .arg(sight.width())
                       .arg(sight.height());
    }
    return out;
}

// Both markers are on the map and a route is drawn that ends at the end marker.
inline bool routeAndBothMarkersDrawn(UberMapVC* map, double metres = 150)
{
    if (!map->sourceMarker || !map->destinationMarker || map->sourceMarker->map() != map->mapView
        || map->destinationMarker->map() != map->mapView)
        return false;
    const RouteLine* route = map->oldPolyLine;
    return route && route->isOnMap() && route->pointCount() >= 2
        && route->end().distanceTo(map->destinationMarker->position()) <= metres;
}

} // namespace RideMapSight
