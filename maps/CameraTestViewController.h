#pragma once

#include "platform/mapview/MapViewDelegate.h"
#include "platform/uikit/ViewController.h"

#include <QGeoCoordinate>

class MapView;
class QSlider;

// A camera test screen: two sliders turn and tilt the map around a fixed point.
class CameraTestViewController : public ViewController, private MapViewDelegate {
    Q_OBJECT
public:
    // Made when asked for, so no map type is built before the program starts.
    static QGeoCoordinate SuadiCoordinates() { return { 24.55577712373858, 39.71317559480667 }; }

    explicit CameraTestViewController(QWidget* parent = nullptr);

    MapView* mapView() const { return map; }
    QSlider* angleSlider() const { return angle; }
    QSlider* bearingSlider() const { return bearing; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void slidersChanged();

    MapView* map = nullptr;
    QSlider* angle = nullptr;
    QSlider* bearing = nullptr;
};
