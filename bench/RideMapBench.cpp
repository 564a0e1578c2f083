// The live ride map as the passenger watches it: the app shell against the in-process
// local server, a ride the server's captain accepted, the ride map open in its window
// and the captain's positions arriving over the real hub connection.
//
// One position update: from the server sending "ReceiveDriverLocation" to the map view
// repainted with the captain's marker moved, over a 1,000-point route and 20 markers.
// The floor is a QPainter drawing the same line and markers into a 390 x 844 image.
//
// A one-hour ride: 3,600 positions, one a second on the app's clock, the clock driven
// here; resident memory at the end against after the first 100, and the timers and
// hub connections alive then and at the end.
#include "BenchWait.h"
#include "GoalReport.h"
#include "app/Coordinator.h"
#include "app/SocketManager.h"
#include "platform/mapview/MapPath.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "rides/RouteLine.h"
#include "rides/UberMapVC.h"
#include "tests/support/shell/RideScreenFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <cmath>

namespace {
constexpr int routePoints = 1000;
constexpr int markerCount = 20;

// The fixture outside a test run: its setup and teardown called by hand.
struct RideOnMap : RideScreenFixture {
    QPointer<UberMapVC> map;
    QList<QGeoCoordinate> route;
    std::unique_ptr<RouteLine> line;
    QList<Marker*> extra;
    qint64 tripId = 0;
    int hubClients = 0;

    void TestBody() override { }

    bool open()
    {
        SetUp();
        QObject::connect(&server.hub(), &DevHub::clientConnected, [this] { ++hubClients; });
        QObject::connect(&server.hub(), &DevHub::clientDisconnected, [this] { --hubClients; });
        storeSession(1, UserType::passenger);
        tripId = postOffer();
        if (tripId == 0 || !server.rides().accept(tripId))
            return false;
        showWindow();
        window->resize(390, 844);
        SocketManager::shared().start();
        if (!BenchWait::until([] {
                return SocketManager::shared().connectionState()
                    == SocketManager::ConnectionState::connected;
            }))
            return false;
        const QJsonObject raw = *server.state().trips.trip(tripId);
        Coordinator::openUberMap(
            TripDetailsCodableModel::fromJson(DevTrips::passengerView(raw, 1)).value(), false,
            navigation);
        settle();
        map = qobject_cast<UberMapVC*>(navigation->topViewController());
        if (!map || !map->mapView)
            return false;
        settle();
        // A long route from the pickup onwards, and markers up to twenty.
        MapPath path;
        for (int i = 0; i < routePoints; ++i) {
            const QGeoCoordinate c(olaya.coordinate.latitude() + 0.00008 * i,
                olaya.coordinate.longitude() + 0.00005 * i + 0.0004 * std::sin(i * 0.05));
            route.append(c);
            path.coordinates.append(c);
        }
        line = std::make_unique<RouteLine>(
            path.encodedPath(), 4, QColor(61, 160, 216), map->mapView);
        for (int i = int(map->mapView->markers().size()); i < markerCount - 1; ++i) {
            auto* marker = new Marker(route.at(i * 47 % routePoints), map->mapView);
            marker->setMap(map->mapView);
            extra.append(marker);
        }
        map->mapView->moveCamera(MapCamera(route.at(routePoints / 2), 14));
        // The first position creates the captain's marker (the twentieth).
        return sendPosition(0);
    }

    void close()
    {
        line.reset();
        map = nullptr;
        TearDown();
    }

    QGeoCoordinate positionAt(int i) const { return route.at(i % routePoints); }

    // One position over the hub; true once the captain's marker stands on it. The ride
    // map's own 30 s read of the captain's position may land just after it and move the
    // marker back: then the position is sent again.
    bool sendPosition(int i)
    {
        const QGeoCoordinate at = positionAt(i);
        for (int attempt = 0; attempt < 2; ++attempt) {
            server.hub().send(SocketManager::receiveDriverLocation,
                QJsonArray { DriverLocation { at.latitude(), at.longitude(), tripId }.toJson() });
            if (BenchWait::until(
                    [&] { return map && map->sourceMarker && map->sourceMarker->position() == at; },
                    2000))
                return true;
        }
        return false;
    }

    int liveTimers() const
    {
        int n = clock.pendingCount();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            n += int(top->findChildren<QTimer*>().size());
            n += int(top->findChildren<QVariantAnimation*>().size());
        }
        return n;
    }
};

// The same line and markers drawn by hand into an image of the view's size.
double floorPaintNs(const QList<QPointF>& points, const QImage& icon, int reps)
{
    QImage image(390, 844, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < reps; ++r) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(image.rect(), QColor(242, 239, 233));
        QPen pen(QColor(61, 160, 216), 4);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPolyline(points.constData(), int(points.size()));
        for (int i = 0; i < markerCount; ++i) {
            const QPointF p = points.at(i * 47 % points.size());
            painter.drawImage(p - QPointF(icon.width() / 2.0, icon.height()), icon);
        }
    }
    return double(timer.nsecsElapsed()) / reps;
}

QList<GoalRow> measureRideMap()
{
    GoalRow update { QStringLiteral("one position update on the live ride map"),
        QStringLiteral("us"), 0, 0, 1.5 };
    GoalRow hour { QStringLiteral("a one-hour ride, 3600 positions"), QStringLiteral("MiB"), 0, 0,
        1.02 };
    GoalRow timers { QStringLiteral("a one-hour ride: timers and connections more at the end"),
        QStringLiteral("count"), 0, 0, 0 };
    timers.absolute = true;
    RideOnMap ride;
    if (!ride.open()) {
        update.failed = hour.failed = timers.failed = true;
        ride.close();
        return { update, hour, timers };
    }
    MapView* view = ride.map->mapView;
    QList<QPointF> points;
    for (const QGeoCoordinate& c : ride.route)
        points.append(view->pointForCoordinate(c));
    const QImage icon = ride.map->sourceMarker->icon.isNull()
        ? QImage(40, 40, QImage::Format_ARGB32_Premultiplied)
        : ride.map->sourceMarker->icon;

    // Alternating pairs: a batch of updates, then the floor drawing as many frames.
    const int pairs = GoalReport::pairs(15);
    constexpr int batch = 20;
    QList<double> ours, floor;
    int next = 1;
    for (int p = 0; p < pairs; ++p) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < batch; ++i) {
            if (!ride.sendPosition(next++)) {
                update.failed = true;
                break;
            }
            view->repaint();
        }
        ours << double(timer.nsecsElapsed()) / batch / 1000.0;
        floor << floorPaintNs(points, icon, batch) / 1000.0;
        if (update.failed)
            break;
    }
    update.ours = GoalReport::median(ours);
    update.floor = GoalReport::median(floor);
    update.note = QStringLiteral("hub frame to repainted view, %1-point route, %2 markers; "
                                 "floor: QPainter into a 390 x 844 image; medians of %3 pairs")
                      .arg(routePoints)
                      .arg(markerCount)
                      .arg(pairs);

    // The hour, on the app's clock: a position a second.
    constexpr int positions = 3600;
    constexpr int warm = 100;
    int timersWarm = 0;
    int clientsWarm = 0;
    for (int i = 1; i <= positions && !hour.failed; ++i) {
        ride.clock.advance(1000);
        ride.settle();
        if (!ride.sendPosition(next++)) {
            hour.failed = true;
            hour.note
                = QStringLiteral("position %1 did not arrive (%2)")
                      .arg(i)
                      .arg(ride.map ? QStringLiteral("map open") : QStringLiteral("map gone"));
            break;
        }
        if (i == warm) {
            ride.settle();
            hour.floor = GoalReport::residentMiB();
            timersWarm = ride.liveTimers();
            clientsWarm = ride.hubClients;
        }
    }
    ride.settle();
    hour.ours = GoalReport::residentMiB();
    const int timersEnd = ride.liveTimers();
    timers.ours = std::max(0, timersEnd - timersWarm) + std::max(0, ride.hubClients - clientsWarm);
    timers.floor = 0;
    timers.failed = hour.failed;
    if (!hour.failed)
        hour.note = QStringLiteral("floor: after the first %1; the app's clock moved 1 s a "
                                   "position")
                        .arg(warm);
    timers.note = QStringLiteral("timers %1 -> %2, hub connections %3 -> %4")
                      .arg(timersWarm)
                      .arg(timersEnd)
                      .arg(clientsWarm)
                      .arg(ride.hubClients);
    ride.close();
    return { update, hour, timers };
}

const int registered = GoalReport::add("7 ride map", measureRideMap);
} // namespace
