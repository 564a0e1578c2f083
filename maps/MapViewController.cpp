#include "maps/MapViewController.h"

#include "platform/Geocoder.h"
#include "platform/LocationManager.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/uikit/ViewTag.h"

#include <QResizeEvent>

MapViewController::MapViewController(const QColor& statusColor, QWidget* parent)
    : BaseVC(statusColor, parent)
    , manager(new LocationManager(this))
    , geocoder(new Geocoder(this))
{
}

void MapViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    map = new MapView(view());
    forceLeftToRight(map);
    map->setGeometry(view()->rect());
    const QGeoCoordinate start(29.43, 30.43);
    map->moveCamera(MapCamera(start, 15));
    auto* marker = new Marker(start, map);
    marker->setMap(map);
    manager->desiredAccuracy = LocationManager::accuracyBest;
    manager->setDelegate(this);
    manager->requestWhenInUseAuthorization();
    manager->startUpdatingLocation();
    map->delegate = this;
}

void MapViewController::resizeEvent(QResizeEvent* event)
{
    BaseVC::resizeEvent(event);
    if (map)
        map->setGeometry(view()->rect());
}

void MapViewController::locationManagerDidUpdateLocations(
    LocationManager*, const QList<Location>& locations)
{
    if (locations.isEmpty())
        return;
    const QGeoCoordinate at = locations.last().coordinate;
    map->moveCamera(MapCamera(at, 15));
    (new Marker(at, map))->setMap(map);
}

void MapViewController::locationManagerDidFailWithError(LocationManager*, const QString&)
{
    manager->stopUpdatingLocation();
}

void MapViewController::mapViewWillMove(MapView*, bool)
{
    const QList<Marker*> markers = map->markers();
    for (Marker* marker : markers)
        marker->deleteLater();
    map->clear();
}

void MapViewController::mapViewIdleAt(MapView*, const MapCamera& camera)
{
    const QGeoCoordinate target = camera.target;
    geocoder->reverseGeocodeLocation(Location(target), QString(),
        [this, target](const QList<Placemark>& placemarks, const std::optional<QString>& error) {
            if (error || placemarks.isEmpty())
                return;
            const QVariantList lines
                = placemarks.constFirst()
                      .addressDictionary.value(QStringLiteral("FormattedAddressLines"))
                      .toList();
            auto* marker = new Marker(target, map);
            marker->title = lines.value(0).toString();
            marker->snippet = lines.value(1).toString();
            marker->setMap(map);
        });
}
