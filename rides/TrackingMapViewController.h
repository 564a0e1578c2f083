#pragma once

#include "app/BaseVC.h"
#include "platform/Clock.h"
#include "platform/Location.h"

#include <QPointer>
#include <optional>

class MapView;
class Marker;
class RouteLine;

// Follows one trip on a map. A passenger sees the captain's last reported position as
// a car, polled every 5 s; a captain waits for his own position, then sees the route
// from the pickup to it once.
class TrackingMapViewController : public BaseVC {
    Q_OBJECT
public:
    static constexpr int passengerPollMs = 5000;
    static constexpr int captainCheckMs = 3000;

    TrackingMapViewController();

    MapView* mapView = nullptr;
    std::optional<qint64> driverId;
    std::optional<Location> passengerLocation;
    std::optional<qint64> tripId;
    QPointer<Marker> sourceMarker;
    QPointer<Marker> destinationMarker;
    bool isDriverTrackingPassengerLocation = false;
    QPointer<RouteLine> oldPolyLine;
    bool isFirtsTime = true;

    void getDriverLocation();
    // The captain's own-position check.
    void checkOwnPosition();
    bool isTimerRunning() const { return timer.isPending(); }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void schedule(int ms, void (TrackingMapViewController::*tick)());
    void captainAt(const Location& point);
    void fitOnce(const Location& point);
    void drawRouteOnce(const Location& point);

    Clock::Handle timer;
};
