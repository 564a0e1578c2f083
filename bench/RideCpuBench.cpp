// What a ride and an idle home cost the device, measured on the app itself as a child
// process against a local server on a thread of the bench, signed in as the sample
// passenger (keychain on a private D-Bus session).
//
// Ride map CPU: the app's user and system time over 60 s with the ride map open on a
// ride the server's captain drives (a position every 3 s over the hub, the car gliding),
// against a window of the same size that draws the same route and glides a marker at the
// same pace, repainting only the marker's old and new rectangles (tavro_gliding_marker).
//
// Idle home wake-ups: the app's context switches a second over 20 s on the passenger
// home, the location source repeating one fix every second, against the empty window
// (tavro_empty_window --stay) over the same 20 s; and the home's repaints then. The
// advertisement slider is held on one banner.
#include "BackgroundDevServer.h"
#include "ChildProcess.h"
#include "GoalReport.h"
#include "devserver/DevApi.h"
#include "devserver/DevGeography.h"
#include "devserver/DevRidesRoad.h"
#include "devserver/DevServer.h"
#include "devserver/DevState.h"
#include "platform/Location.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/UserDefaults.h"
#include "platform/mapview/MapPath.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/shell/RideOffers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>

namespace {
constexpr int rideWindowMs = 60'000;
constexpr int idleWindowMs = 20'000;
// The home's and the ride map's first camera moves and reads end well within this.
constexpr int settleMs = 3000;
const Location pickup { 24.6950, 46.6850 };
const Location destination { 24.7743, 46.6386 };

// The sample passenger signed in before, with the tutorials seen: the token in the
// Secret Service of the private bus, the flags in the defaults.
bool storePassenger(const BackgroundDevServer& server, const QString& home)
{
    const QString token = server.issueToken(1);
    SecretServiceKeychain keychain;
    if (token.isEmpty()
        || !keychain.write(
            { QStringLiteral("Device_Id"), QStringLiteral("user_token"), token.toUtf8(), {} }))
        return false;
    UserDefaults defaults(home + QStringLiteral("/.local/share/Tavro/Tavro/defaults.ini"));
    defaults.set(QStringLiteral("AppUserIsLogin"), true);
    defaults.set(QStringLiteral("UserTypeID"), 2);
    defaults.set(QStringLiteral("AppUserKey"), QString::fromUtf8(server.userJson(1)));
    defaults.set(QStringLiteral("sliderKey"), true);
    defaults.synchronize();
    return true;
}

// A child's environment: a private home, the server's configuration (plus extra lines)
// and the private bus.
QList<QByteArray> environmentFor(const BackgroundDevServer& server, const QString& home,
    const PrivateKeyring& keyring, const QByteArray& extraConfig = {})
{
    QList<QByteArray> env = server.childEnvironment(home, extraConfig);
    env.append("DBUS_SESSION_BUS_ADDRESS=" + keyring.address.toUtf8());
    return env;
}

// Once ready() first holds, it holds again after settleMs.
std::function<bool()> settledAfter(std::function<bool()> ready)
{
    auto since = std::make_shared<QElapsedTimer>();
    return [ready = std::move(ready), since] {
        if (!since->isValid()) {
            if (ready && !ready())
                return false;
            since->start();
        }
        return since->elapsed() >= settleMs;
    };
}

// The captain's way to the pickup as "x y" lines in window points, fitted into 390 x 844.
bool writeRouteFile(const QString& path, const QList<QGeoCoordinate>& route)
{
    if (route.size() < 2)
        return false;
    double minLat = 90, maxLat = -90, minLng = 180, maxLng = -180;
    for (const QGeoCoordinate& c : route) {
        minLat = std::min(minLat, c.latitude());
        maxLat = std::max(maxLat, c.latitude());
        minLng = std::min(minLng, c.longitude());
        maxLng = std::max(maxLng, c.longitude());
    }
    const double spanLat = std::max(1e-9, maxLat - minLat);
    const double spanLng = std::max(1e-9, maxLng - minLng);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QGeoCoordinate& c : route)
        file.write(QByteArray::number(40 + (c.longitude() - minLng) / spanLng * 310) + ' '
            + QByteArray::number(100 + (maxLat - c.latitude()) / spanLat * 400) + '\n');
    return true;
}

QList<GoalRow> measureRideCpu()
{
    GoalRow row { QStringLiteral("ride map CPU"), QStringLiteral("s"), 0, 0, 1.5 };
    const auto fail = [&row](const QString& why) {
        row.failed = true;
        row.note = why;
        return QList<GoalRow> { row };
    };
    // The process's one keyring: libsecret keeps to the first bus it reaches.
    const PrivateKeyring* shared = PrivateKeyring::forThisProcess();
    if (!shared)
        return fail(QStringLiteral("no private D-Bus session with gnome-keyring"));
    const PrivateKeyring& keyring = *shared;
    BackgroundDevServer server;
    QTemporaryDir home;
    if (!server.isRunning() || !home.isValid() || !storePassenger(server, home.path()))
        return fail(QStringLiteral("no local server or no stored session"));

    // The ride, taken and driven by the server's own captain.
    qint64 tripId = 0;
    server.onServer([&](DevServer& s) {
        s.rides().setSimulating(true);
        tripId = RideOffers::post(s, 1,
            RideOffers::instant(pickup, QStringLiteral("Olaya"), destination,
                QStringLiteral("Malqa"), 30.0, 26.0, true));
    });
    const auto taken = [&] {
        bool driver = false;
        server.onServer([&](DevServer& s) {
            const std::optional<QJsonObject> trip = s.state().trips.trip(tripId);
            driver = trip && trip->contains(QStringLiteral("Driver"));
        });
        return driver;
    };
    QElapsedTimer waited;
    waited.start();
    while (tripId > 0 && !taken() && waited.elapsed() < 20'000)
        QThread::msleep(100);
    if (tripId <= 0 || !taken())
        return fail(QStringLiteral("the server's captain did not take the ride"));

    // The floor's route: the captain's way to the pickup as the server routes it.
    QList<QGeoCoordinate> route;
    server.onServer([&](DevServer& s) {
        const auto position = s.rides().position(tripId);
        if (!position)
            return;
        const QJsonObject directions = DevGeography::directions(position->first, position->second,
            pickup.coordinate.latitude(), pickup.coordinate.longitude());
        route = MapPath::fromEncoded(directions.value("routes")
                                         .toArray()
                                         .first()
                                         .toObject()
                                         .value("overview_polyline")
                                         .toObject()
                                         .value("points")
                                         .toString())
                    .coordinates;
    });
    const QString routeFile = home.filePath(QStringLiteral("route.txt"));
    if (!writeRouteFile(routeFile, route))
        return fail(QStringLiteral("no route for the floor"));

    // The ride map is open once its presenter has asked where the captain is.
    const auto mapOpen = [&] {
        bool asked = false;
        server.onServer([&](DevServer& s) {
            asked = !s.requestsTo(QStringLiteral("/api/GetCurrentLocationForDriver")).isEmpty();
        });
        return asked;
    };
    const QList<QByteArray> env = environmentFor(server, home.path(), keyring);
    const ChildProcess::Window app = ChildProcess::watch(QByteArrayLiteral(TAVRO_APP_BINARY),
        { "--paint-stats" }, env, "first frame painted", settledAfter(mapOpen), rideWindowMs, true);
    const ChildProcess::Window floor = ChildProcess::watch(
        QByteArrayLiteral(TAVRO_GLIDING_MARKER_BINARY), { QFile::encodeName(routeFile) }, env,
        "first frame painted", settledAfter({}), rideWindowMs, false);
    if (!app.ready || !floor.ready)
        return fail(app.ready ? QStringLiteral("the floor did not run")
                              : QStringLiteral("the ride map did not open"));
    row.ours = app.cpuSeconds;
    row.floor = floor.cpuSeconds;
    const double fps = app.seconds > 0 ? app.frames / app.seconds : 0;
    const double meanArea = app.frames > 0 ? double(app.area) / app.frames : 0;
    row.note = QStringLiteral("user + system over %1 s; %2 frames a second, %3 points "
                              "repainted a frame (the window: %4); %5 threads")
                   .arg(app.seconds, 0, 'f', 0)
                   .arg(fps, 0, 'f', 1)
                   .arg(meanArea, 0, 'f', 0)
                   .arg(390 * 844)
                   .arg(app.threads);
    return { row };
}

QList<GoalRow> measureIdleHome()
{
    GoalRow row { QStringLiteral("idle home wake-ups"), QStringLiteral("/s"), 0, 0, 2.0 };
    row.allowance = 5;
    GoalRow repaints { QStringLiteral("idle home wake-ups: the home's repaints over 20 s"),
        QStringLiteral("frames"), 0, 0, 0 };
    repaints.absolute = true;
    const auto fail = [&](const QString& why) {
        row.failed = repaints.failed = true;
        row.note = why;
        return QList<GoalRow> { row, repaints };
    };
    // The process's one keyring: libsecret keeps to the first bus it reaches.
    const PrivateKeyring* shared = PrivateKeyring::forThisProcess();
    if (!shared)
        return fail(QStringLiteral("no private D-Bus session with gnome-keyring"));
    const PrivateKeyring& keyring = *shared;
    BackgroundDevServer server;
    QTemporaryDir home;
    if (!server.isRunning() || !home.isValid() || !storePassenger(server, home.path()))
        return fail(QStringLiteral("no local server or no stored session"));
    // A track of one point: the same fix every second.
    const QString track = home.filePath(QStringLiteral("still.gpx"));
    QFile gpx(track);
    if (!gpx.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("no track file"));
    gpx.write(QStringLiteral("<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg>"
                             "<trkpt lat=\"%1\" lon=\"%2\"/></trkseg></trk></gpx>\n")
                  .arg(pickup.coordinate.latitude(), 0, 'f', 6)
                  .arg(pickup.coordinate.longitude(), 0, 'f', 6)
                  .toUtf8());
    gpx.close();
    // The slider held on one banner: a slider of one does not move on its own.
    server.onServer([&](DevServer& s) {
        s.scriptAlways(QStringLiteral("GetAllAdvertisments"),
            DevApi::model(QJsonArray { QJsonObject {
                { "Id", 1 },
                { "Title", "Ride across Riyadh" },
                { "Description", "Your captain is a tap away, day and night." },
                { "Image", QString(server.origin() + QStringLiteral("/files/ad-1.png")) },
                { "URL", "https://tavro.example/rides" },
                { "IsActive", true },
                { "ExpirationDate", "2027-12-31T00:00:00" },
            } }));
    });
    const QList<QByteArray> env = environmentFor(
        server, home.path(), keyring, "locationReplay=" + QFile::encodeName(track) + '\n');
    const ChildProcess::Window app = ChildProcess::watch(QByteArrayLiteral(TAVRO_APP_BINARY),
        { "--paint-stats" }, env, "home drawn", settledAfter({}), idleWindowMs, true);
    const ChildProcess::Window floor
        = ChildProcess::watch(QByteArrayLiteral(TAVRO_EMPTY_WINDOW_BINARY), { "--stay" }, env,
            "first frame painted", settledAfter({}), idleWindowMs, false);
    if (!app.ready || !floor.ready)
        return fail(app.ready ? QStringLiteral("the empty window did not run")
                              : QStringLiteral("the home was not drawn"));
    row.ours = app.seconds > 0 ? app.contextSwitches / app.seconds : 0;
    row.floor = floor.seconds > 0 ? floor.contextSwitches / floor.seconds : 0;
    row.note = QStringLiteral("over %1 s, all threads (%2; the floor's %3); CPU %4 s")
                   .arg(app.seconds, 0, 'f', 0)
                   .arg(app.threads)
                   .arg(floor.threads)
                   .arg(app.cpuSeconds, 0, 'f', 2);
    repaints.ours = double(app.frames);
    repaints.note
        = QStringLiteral("frames that repainted anything, %1 points in all").arg(app.area);
    return { row, repaints };
}

const int registeredRide = GoalReport::add("8 ride map CPU", measureRideCpu);
const int registeredIdle = GoalReport::add("9 idle home wake-ups", measureIdleHome);
} // namespace
