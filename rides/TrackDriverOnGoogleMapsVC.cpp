/*
 * Shows a full-size map, centres it on the middle of a constant route and then draws that route as
 * a line.
 */
#include "rides/TrackDriverOnGoogleMapsVC.h"

#include "platform/Dispatch.h"
#include "platform/mapview/MapView.h"
#include "rides/RouteLine.h"

#include <QVBoxLayout>

TrackDriverOnGoogleMapsVC::TrackDriverOnGoogleMapsVC() = default;

void TrackDriverOnGoogleMapsVC::viewDidLoad()
{
    ScreenBase::viewDidLoad();
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    mapView = new MapView(view());
    layout->addWidget(mapView);
    routePath = MapPath::fromEncoded(fixedRoute);
    // An empty decode leaves the camera alone. Otherwise the middle point of the list is the
    // centre: of 5 points, the one at index 2.
    if (routePath.count() > 0)
        mapView->moveCamera(MapCamera(routePath.coordinates.at(routePath.count() / 2), 12.5));
    QPointer<TrackDriverOnGoogleMapsVC> self(this);
    Dispatch::main(
        [self] {
            if (!self)
                return;
            self->routeLine = new RouteLine(fixedRoute, 3, Qt::blue, self->mapView);
        },
        this);
}
