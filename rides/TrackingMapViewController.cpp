/*
 * Follows a trip on a map in one of two modes, chosen in viewWillAppear by
 * isDriverTrackingPassengerLocation. The passenger mode asks the server for the captain's position
 * on each tick and moves a marker; the other mode checks the map's own position until there is
 * one. Both modes feed the position to fitOnce, which frames it with the pickup, and to
 * drawRouteOnce, which fetches and draws the route. The modes share one timer, which runs only
 * while the screen is showing.
 */
#include "rides/TrackingMapViewController.h"

#include "app/Helper.h"
#include "app/core/AppConstants.h"
#include "net/ApiManager.h"
#include "net/ReplyHandling.h"
#include "net/TripRoutes.h"
#include "platform/Dispatch.h"
#include "platform/mapview/MapPath.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/uikit/ImageAssets.h"
#include "rides/RouteLine.h"
#include "rides/core/DriverCurrentLocationCodableModel.h"
#include "ui/ActivityLoader.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"

#include <QVBoxLayout>

TrackingMapViewController::TrackingMapViewController()
    : BaseVC(AppColors::background())
{
}

void TrackingMapViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    mapView = new MapView(view());
    layout->addWidget(mapView);
    setTitle(L(QStringLiteral("Tracking")));
    // The opener always gives the pickup; without it there is nothing to place.
    if (!passengerLocation)
        return;
    sourceMarker = new Marker(passengerLocation->coordinate, mapView);
    sourceMarker->icon = ImageAssets::image(QStringLiteral("source_marker"), QSize(36, 36));
    sourceMarker->setMap(mapView);
    mapView->moveCamera(MapCamera(passengerLocation->coordinate, 15));
}

void TrackingMapViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    if (isDriverTrackingPassengerLocation) {
        mapView->setMyLocationEnabled(true);
        schedule(captainCheckMs, &TrackingMapViewController::checkOwnPosition);
    } else {
        // The timer's first tick comes a full interval later, so the first request goes out here:
        // at 0 s, then 5 s, 10 s and so on.
        getDriverLocation();
        schedule(passengerPollMs, &TrackingMapViewController::getDriverLocation);
    }
}

void TrackingMapViewController::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    // Stops the requests and checks while the screen is away; viewWillAppear starts them again.
    timer.cancel();
}

void TrackingMapViewController::schedule(int ms, void (TrackingMapViewController::*tick)())
{
    // One handle serves both modes, so the old booking goes before a new one is made.
    timer.cancel();
    timer = Clock::shared().schedule(ms, this, [this, ms, tick] {
        // The next run is booked before tick is called, so that a tick can end the cycle by
        // cancelling the timer. In the other order, the cancel in checkOwnPosition would be undone
        // by the booking after it.
        schedule(ms, tick);
        (this->*tick)();
    });
}

void TrackingMapViewController::checkOwnPosition()
{
    const std::optional<Location> own = mapView->myLocation();
    // With no position yet the timer is left running, and the next tick tries again.
    if (!own)
        return;
    fitOnce(*own);
    timer.cancel();
    drawRouteOnce(*own);
}

void TrackingMapViewController::getDriverLocation()
{
    if (!tripId)
        return;
    QPointer<TrackingMapViewController> self(this);
    requestModel<DriverCurrentLocationCodableModel>(
        TripRoutes::getCurrentLocationForDriver(*tripId, driverId.value_or(0)), this,
        [self](const AnyModel& reply) {
            if (!self)
                return;
            hideActivityLoader();
            const auto where = reply.as<DriverCurrentLocationCodableModel>();
            // Both coordinates are needed; a reply with only one leaves the car where it was.
            if (where && where->currentLatitude && where->currentLongitude)
                self->captainAt(Location(*where->currentLatitude, *where->currentLongitude));
        },
        [self](const CustomAPIError&) {
            if (self)
                hideActivityLoader();
        });
}

void TrackingMapViewController::captainAt(const Location& point)
{
    // The first position creates the car's marker; later ones move that same marker.
    if (!destinationMarker) {
        destinationMarker = new Marker(point.coordinate, mapView);
        destinationMarker->icon = ImageAssets::image(QStringLiteral("taxi"), QSize(36, 36));
        destinationMarker->setMap(mapView);
    } else {
        destinationMarker->setPosition(point.coordinate);
    }
    fitOnce(point);
    drawRouteOnce(point);
}

void TrackingMapViewController::fitOnce(const Location& point)
{
    // The camera is fitted once in the controller's life. Later positions leave the map as the
    // user has set it, even after the screen has gone and come back.
    if (!isFirtsTime || !passengerLocation)
        return;
    const QGeoCoordinate from = passengerLocation->coordinate;
    const QGeoCoordinate to = point.coordinate;
    QPointer<MapView> map(mapView);
    Dispatch::main(
        [map, from, to] {
            if (map)
                // The map's usual fit leaves 64 points about the markers, so that the
                // car and the pin are drawn whole, clear of the bar and the edges.
                map->animateCamera(from, to, 64);
        },
        this);
    isFirtsTime = false;
}

void TrackingMapViewController::drawRouteOnce(const Location& point)
{
    // The passenger mode calls this on each position it receives, so an existing line ends the
    // work here before another directions request is made.
    if (oldPolyLine || !passengerLocation)
        return;
    const double metres = passengerLocation->distance(point);
    const std::optional<MetaDataModel>& metadata = AppConstants::shared().appMetaData;
    // Points closer than the configured minimum get a message instead of a route. With a minimum
    // of 100, a distance of 60 stops here, while exactly 100 goes on. Without metadata or a
    // minimum there is no such limit.
    if (metadata && metadata->minDistanceBetweenTwoPoints
        && metres < *metadata->minDistanceBetweenTwoPoints) {
        Helper::showMessageOnMain(
            L(QStringLiteral("Note")), L(QStringLiteral("min_distance_error")), ToastTheme::error);
        return;
    }
    const QGeoCoordinate from = passengerLocation->coordinate;
    QPointer<TrackingMapViewController> self(this);
    ApiManager::shared().getDirections(
        from.latitude(), from.longitude(), point.coordinate.latitude(),
        point.coordinate.longitude(),
        [](const QString& message) {
            if (!message.isEmpty())
                Helper::showMessageOnMain(L(QStringLiteral("Note")), message, ToastTheme::error);
        },
        [self](const Legs&, const std::optional<QString>& path) {
            if (!self || !path)
                return;
            // The line stays null until a reply arrives, so a slow reply can let a second request
            // start. The later reply then replaces the earlier line rather than drawing over it.
            delete self->oldPolyLine.data();
            self->oldPolyLine = new RouteLine(*path, 3, AppColors::main(), self->mapView);
        },
        this);
}
