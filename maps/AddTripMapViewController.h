#pragma once

#include "app/BaseVC.h"
#include "maps/core/ChooseLocationFromMapDelegate.h"
#include "maps/core/LocationType.h"
#include "platform/Clock.h"
#include "platform/Location.h"
#include "platform/LocationManagerDelegate.h"
#include "platform/mapview/MapViewDelegate.h"

#include <QPointer>
#include <optional>

class ActivityIndicatorView;
class LocationManager;
class MapCenterMark;
class MapView;
class QGraphicsOpacityEffect;
class QLabel;
class TavroButton;

// Sets a trip end by moving the map under a fixed centre mark: at each rest the point
// under the mark is geocoded and its address shown; confirm reports the point, the
// trip end and the address, and closes the screen.
class AddTripMapViewController : public BaseVC,
                                 private MapViewDelegate,
                                 private LocationManagerDelegate {
    Q_OBJECT
public:
    static constexpr int addressDelayMs = 2000;
    static constexpr int cameraDelayMs = 100;
    static constexpr double pointZoom = 18;

    explicit AddTripMapViewController(const QColor& statusColor, QWidget* parent = nullptr);

    // The screen told of the confirmed point; a screen that has gone hears nothing.
    QPointer<QObject> delegate;
    LocationType locationType = LocationType::pickup;
    bool isDetectingCurrentLocation = false;
    std::optional<Location> placeMark;

    TavroButton* doneButton() const { return done; }
    QLabel* addressLabel() const { return address; }
    MapView* mapView() const { return map; }
    ActivityIndicatorView* loader() const { return spinner; }
    LocationManager* locationManager() const { return ownManager; }
    // The confirm button's opacity (1 ready, 0.5 waiting).
    double doneButtonAlpha() const;
    bool isWaiting() const { return waiting; }
    const std::optional<Location>& addressPoint() const { return labelPoint; }

    void fetchLocationAddress();
    void doneTapped();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setWaiting(bool on);
    void showPoint(const Location& point);
    void requestAddress(const Location& point);
    void checkLocationServices();
    void layoutCenterMark();

    void mapViewWillMove(MapView* map, bool gesture) override;
    void mapViewDidChange(MapView* map, const MapCamera& camera) override;
    void mapViewIdleAt(MapView* map, const MapCamera& camera) override;
    void mapViewDidBeginDraggingMarker(MapView* map, Marker* marker) override;
    void locationManagerDidUpdateLocations(
        LocationManager* manager, const QList<Location>& locations) override;
    void mapMoving();

    TavroButton* done = nullptr;
    QLabel* address = nullptr;
    MapView* map = nullptr;
    ActivityIndicatorView* spinner = nullptr;
    MapCenterMark* centerMark = nullptr;
    QGraphicsOpacityEffect* doneOpacity = nullptr;
    LocationManager* ownManager = nullptr;
    bool waiting = false;
    // The point whose address the label shows; confirm reports it.
    std::optional<Location> labelPoint;
    Clock::Handle addressTimer;
    Clock::Handle cameraTimer;
};
