#pragma once

#include "app/BaseVC.h"
#include "platform/LocationManagerDelegate.h"
#include "platform/mapview/MapViewDelegate.h"

class Geocoder;
class LocationManager;
class MapView;

// A plain map that follows the device and names the point it rests on with a marker.
class MapViewController : public BaseVC, private MapViewDelegate, private LocationManagerDelegate {
    Q_OBJECT
public:
    explicit MapViewController(const QColor& statusColor, QWidget* parent = nullptr);

    MapView* mapView() const { return map; }
    LocationManager* locationManager() const { return manager; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void mapViewWillMove(MapView* map, bool gesture) override;
    void mapViewIdleAt(MapView* map, const MapCamera& camera) override;
    void locationManagerDidUpdateLocations(
        LocationManager* manager, const QList<Location>& locations) override;
    void locationManagerDidFailWithError(LocationManager* manager, const QString& error) override;

    MapView* map = nullptr;
    LocationManager* manager = nullptr;
    Geocoder* geocoder = nullptr;
};
