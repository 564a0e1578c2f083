/*
 * Replays a GPX track through the device backend and checks that the location service receives its
 * points in order. The replay path goes into AppConfig, the parser is installed as the track
 * reader, and the backend is shared before the service is reset and started. Fixes then follow the
 * manual clock, with event loop turns to carry them to the service. Config, backend and clock are
 * process-wide, so a test that replaces one puts it back at its end.
 */
#include "maps/core/GPXParserDelegate.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/AppConfig.h"
#include "platform/DeviceLocationBackend.h"
#include "platform/LocationManager.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

void turn()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The sample track of config/local.ini, replayed by the desktop backend as ./run does.
TEST(LocationReplay, TheServiceGetsTheSampleTracksFixes)
{
    TestDefaults defaults;
    ManualClock clock;
    clock.installAsShared();
    const QString track
        = TestEnvironment::sourceDir() + QStringLiteral("/resources/tracks/olaya.gpx");
    QFile file(track);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QGeoCoordinate> points = GPXParserDelegate::parse(file.readAll());
    ASSERT_GT(points.size(), 10);

    const AppConfig saved = AppConfig::current();
    AppConfig config;
    config.set(AppConfig::locationReplay, track);
    AppConfig::setCurrent(config);
    DeviceLocationBackend::setTrackReader(GPXParserDelegate::parse);
    DeviceLocationBackend device;
    LocationBackend::setShared(&device);

    LocationManagerHelper& service = LocationManagerHelper::shared();
    service.reset();
    // The new defaults hold no stored answer, so the replay begins undetermined.
    EXPECT_EQ(service.locationManager->authorizationStatus(), LocationBackend::notDetermined);
    service.requestAuthorizationAndStart();
    turn();
    // Nobody has to answer: without a configured answer the replay grants the request during the
    // turn.
    EXPECT_EQ(device.authorizationStatus(), LocationBackend::authorizedWhenInUse);
    EXPECT_EQ(defaults->integer(DeviceLocationBackend::statusKey), 4) << "kept across runs";
    ASSERT_TRUE(service.lastKnownLocation);
    EXPECT_EQ(service.lastKnownLocation->coordinate, points.at(0));
    // One second of clock time moves the replay on by one point.
    clock.advance(1000);
    turn();
    EXPECT_EQ(service.lastKnownLocation->coordinate, points.at(1));

    // The service is reset while device is still the shared backend; device is a local and must
    // not stay shared after the test returns.
    service.reset();
    LocationBackend::setShared(nullptr);
    AppConfig::setCurrent(saved);
    Clock::setShared(nullptr);
}

// The captain's home starts its map's location first; the location service, started next,
// has the replay's current fix at once, before any request it starts is answered.
TEST(LocationReplay, AServiceStartedAfterTheMapHasTheCurrentFixAtOnce)
{
    TestDefaults defaults;
    // A stored status makes the backend authorized from the start, so no request has to be
    // answered.
    defaults->set(DeviceLocationBackend::statusKey, int(LocationBackend::authorizedWhenInUse));
    ManualClock clock;
    clock.installAsShared();
    const QString track
        = TestEnvironment::sourceDir() + QStringLiteral("/resources/tracks/olaya.gpx");
    const AppConfig saved = AppConfig::current();
    AppConfig config;
    config.set(AppConfig::locationReplay, track);
    AppConfig::setCurrent(config);
    DeviceLocationBackend::setTrackReader(GPXParserDelegate::parse);
    DeviceLocationBackend device;
    LocationBackend::setShared(&device);

    // Starting this manager first sets the replay going, so a current fix exists before the
    // service starts.
    LocationManager map;
    map.startUpdatingLocation();
    turn();
    LocationManagerHelper& service = LocationManagerHelper::shared();
    service.reset();
    service.startUpdating();
    turn();
    EXPECT_TRUE(service.lastKnownLocation);
    EXPECT_TRUE(std::holds_alternative<Location>(service.currentLocation()));

    map.stopUpdatingLocation();
    service.reset();
    LocationBackend::setShared(nullptr);
    AppConfig::setCurrent(saved);
    Clock::setShared(nullptr);
}

TEST(LocationReplay, WithoutASourceServicesAreOffAndDeniedIsAnAnswer)
{
    TestDefaults defaults;
    const AppConfig saved = AppConfig::current();
    AppConfig config;
    // The track can't be read, so services count as off; the request is still answered, with the
    // configured value.
    config.set(AppConfig::locationReplay, QStringLiteral("/nonexistent/track.gpx"));
    config.set(AppConfig::locationAuthorization, QStringLiteral("denied"));
    AppConfig::setCurrent(config);
    DeviceLocationBackend device;
    EXPECT_FALSE(device.servicesEnabled());
    device.requestWhenInUseAuthorization();
    turn();
    EXPECT_EQ(device.authorizationStatus(), LocationBackend::denied);
    AppConfig::setCurrent(saved);
}

} // namespace
