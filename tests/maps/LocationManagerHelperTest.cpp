/*
 * Drives the shared location service through a fake backend and a hand-moved clock, and checks
 * what its handler, its signal and its counters show. Fixes and status changes go from the backend
 * through the manager to the service on a later event loop turn, while timed deliveries come when
 * the clock is advanced. A test therefore sets up status and handler, starts the service, and then
 * turns the loop or moves the clock. The service outlives the tests, so the fixture resets it
 * before and after each one.
 */
#include "maps/core/LocationManagerHelper.h"
#include "platform/LocationBackend.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/ManualClock.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestDefaults.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Helper = LocationManagerHelper;
using Error = LocationManagerHelper::LocationError;

// What the handler heard, as text: "fix:LAT" or the error's key.
QString describe(const Helper::Result& result)
{
    if (const auto* fix = std::get_if<Location>(&result))
        return QStringLiteral("fix:%1").arg(fix->coordinate.latitude());
    return std::get<Error>(result).key();
}

// Keeps the fakes as members, so they are there from before SetUp() until after TearDown() has
// reset the service that uses them.
struct LocationServiceTest : ::testing::Test {
    TestDefaults defaults;
    FakeLocationBackend backend;
    ManualClock clock;
    Helper& service = Helper::shared();
    QStringList heard;

    void SetUp() override
    {
        clock.installAsShared();
        // The clock is installed before the reset, so timers started from here on run on it. The
        // turn then lets the status callback that follows a reset arrive before a test sets its
        // own status or handler.
        service.reset();
        turn();
    }
    void TearDown() override { service.reset(); }

    // The manager passes everything on a main-loop turn later.
    static void turn()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void listen()
    {
        service.locationUpdateHandler = [this](const Helper::Result& r) { heard << describe(r); };
    }
    void login(bool on) { defaults->set(QStringLiteral("AppUserIsLogin"), on); }
    void authorize() { backend.status = LocationBackend::authorizedWhenInUse; }
    void fix(double latitude)
    {
        backend.deliver({ Location(latitude, 46.68) });
        turn();
    }
};

TEST_F(LocationServiceTest, CurrentLocationOverPermissionServicesAndFix)
{
    struct Case {
        int status;
        bool services;
        bool withFix;
        QString expected;
    };
    // Refused rows carry a stored fix too, so their errors show that status and services are
    // checked ahead of it. The third row is the one without a fix.
    const QList<Case> cases {
        { LocationBackend::authorizedWhenInUse, true, true, "fix:24.69" },
        { LocationBackend::authorizedAlways, true, true, "fix:24.69" },
        { LocationBackend::authorizedWhenInUse, true, false, "location_unavailable" },
        { LocationBackend::denied, true, true, "location_permission_denied" },
        { LocationBackend::restricted, true, true, "location_permission_denied" },
        { LocationBackend::notDetermined, true, true, "location_permission_denied" },
        { LocationBackend::authorizedWhenInUse, false, true, "location_services_disabled" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString() + " status " + std::to_string(c.status));
        service.reset();
        backend.status = c.status;
        backend.services = c.services;
        service.lastKnownLocation.reset();
        if (c.withFix)
            service.lastKnownLocation = Location(24.69, 46.68);
        const qint64 before = service.tickCounter;
        EXPECT_EQ(describe(service.currentLocation()), c.expected);
        // Only a returned fix counts as a read.
        EXPECT_EQ(service.tickCounter, before + (c.expected.startsWith("fix") ? 1 : 0));
    }
}

TEST_F(LocationServiceTest, RequestAuthorizationAndStartOverTheStatuses)
{
    struct Case {
        int status;
        bool services;
        int requests;
        bool started;
        QString reported;
    };
    // An undetermined status is asked about once and updates start without waiting for the answer;
    // an authorized one starts without asking. The refused rows start nothing and report within
    // the call, as no turn follows it.
    const QList<Case> cases {
        { LocationBackend::notDetermined, true, 1, true, "" },
        { LocationBackend::authorizedWhenInUse, true, 0, true, "" },
        { LocationBackend::restricted, true, 0, false, "location_restricted" },
        { LocationBackend::denied, true, 0, false, "location_permission_denied" },
        { LocationBackend::authorizedWhenInUse, false, 0, false, "location_services_disabled" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // No turn after the reset: the first-use authorization callback would start
        // the timer of an authorized service by itself.
        service.reset();
        heard.clear();
        listen();
        backend.status = c.status;
        backend.services = c.services;
        // One backend serves all the rows, so a request or a running manager left by the row
        // before would be counted here.
        backend.authorizationRequests = 0;
        backend.running.clear();
        service.requestAuthorizationAndStart();
        EXPECT_EQ(backend.authorizationRequests, c.requests);
        EXPECT_EQ(backend.running.contains(service.locationManager), c.started);
        EXPECT_EQ(heard.join(','), c.reported);
        // This call starts the updates, not the timer; that takes startUpdating() or an
        // authorization callback.
        EXPECT_FALSE(service.isTimerRunning());
    }
    // The manager runs at best accuracy with no distance filter.
    ASSERT_FALSE(backend.starts.isEmpty());
    EXPECT_EQ(backend.starts.last().accuracy, LocationManager::accuracyBest);
    EXPECT_EQ(backend.starts.last().distanceFilter, LocationManager::distanceFilterNone);
}

TEST_F(LocationServiceTest, TickCounterAndASingleTimer)
{
    authorize();
    login(true);
    listen();
    service.startUpdating();
    fix(24.7);
    service.currentLocation();
    service.currentLocation();
    EXPECT_EQ(service.tickCounter, 2);
    service.startUpdating();
    EXPECT_EQ(service.tickCounter, 0) << "a restart counts again";
    EXPECT_EQ(clock.pendingCount(), 1) << "the first timer is gone";
    clock.advance(30000);
    EXPECT_EQ(heard, QStringList { "fix:24.7" }) << "one timer, one delivery";
    // Makes the count non-zero again, so that the zero below is the work of stopUpdating().
    service.currentLocation();
    service.stopUpdating();
    EXPECT_EQ(service.tickCounter, 0);
    EXPECT_FALSE(service.isTimerRunning());
    EXPECT_FALSE(backend.running.contains(service.locationManager));

    service.startUpdating();
    service.currentLocation();
    backend.setStatus(LocationBackend::denied);
    turn();
    EXPECT_EQ(service.tickCounter, 0) << "a revocation resets the count";
}

TEST_F(LocationServiceTest, UndeterminedStartThenGrantThenRevocation)
{
    listen();
    // The home screens' start sequence before the user has answered.
    service.requestAuthorizationAndStart();
    // The request alone reports nothing under this status, as the table above shows, so the single
    // error heard comes from this call.
    service.startUpdating();
    turn();
    EXPECT_EQ(heard, QStringList { "location_permission_denied" });
    EXPECT_FALSE(service.isTimerRunning());

    heard.clear();
    backend.setStatus(LocationBackend::notDetermined);
    turn();
    EXPECT_TRUE(heard.isEmpty()) << "a change to notDetermined does nothing";
    EXPECT_FALSE(service.isTimerRunning());

    backend.setStatus(LocationBackend::authorizedWhenInUse);
    turn();
    EXPECT_TRUE(service.isTimerRunning()) << "a grant starts the timer";
    EXPECT_TRUE(backend.running.contains(service.locationManager));

    backend.setStatus(LocationBackend::restricted);
    turn();
    // Coming as a change, restricted is reported with the permission key, while a start under it
    // gives "location_restricted".
    EXPECT_EQ(heard, QStringList { "location_permission_denied" });
    EXPECT_FALSE(service.isTimerRunning());
    EXPECT_FALSE(backend.running.contains(service.locationManager));
}

TEST_F(LocationServiceTest, AnAuthorizedServiceStartsItsTimerOnFirstUse)
{
    authorize();
    // The reset alone is enough: the status callback that follows it starts the timer a turn
    // later, with no start call made.
    service.reset();
    EXPECT_FALSE(service.isTimerRunning());
    turn();
    EXPECT_TRUE(service.isTimerRunning());
}

TEST_F(LocationServiceTest, BatchesFailuresAndTheStream)
{
    authorize();
    login(true);
    listen();
    QSignalSpy stream(&service, &Helper::locationUpdates);
    service.requestAuthorizationAndStart();
    backend.deliver({ Location(24.1, 46.6), Location(24.2, 46.6) });
    turn();
    ASSERT_EQ(stream.count(), 1);
    EXPECT_DOUBLE_EQ(stream.at(0).at(0).value<Location>().coordinate.latitude(), 24.2);
    EXPECT_TRUE(heard.isEmpty()) << "the handler hears only ticks and failures";

    fix(24.3);
    EXPECT_EQ(stream.count(), 2);
    // The clock stands still in this test, so the two errors come from the empty batch and the
    // failure, which share one key whatever text the failure carries.
    backend.deliver({});
    turn();
    backend.fail(QStringLiteral("kCLErrorNetwork"));
    turn();
    EXPECT_EQ(heard, (QStringList { "location_unavailable", "location_unavailable" }));
    EXPECT_EQ(stream.count(), 2);
    ASSERT_TRUE(service.lastKnownLocation);
    EXPECT_DOUBLE_EQ(service.lastKnownLocation->coordinate.latitude(), 24.3);
}

TEST_F(LocationServiceTest, RedeliveryEveryIntervalToTheLastHandlerWhileLoggedIn)
{
    authorize();
    login(true);
    QStringList first;
    service.locationUpdateHandler = [&](const Helper::Result& r) { first << describe(r); };
    // In seconds: the 10 holds for the timer started next, so ticks fall at 10, 20 and 30 s, and
    // the later 30 has no effect on it.
    service.interval = 10;
    service.startUpdating();
    service.interval = 30; // read when the timer starts
    listen();
    // No fix has come yet, so the first tick reports an error instead of staying silent.
    clock.advance(10000);
    EXPECT_EQ(heard, QStringList { "location_unavailable" });
    fix(24.5);
    clock.advance(10000);
    fix(24.6);
    clock.advance(10000);
    EXPECT_EQ(heard, (QStringList { "location_unavailable", "fix:24.5", "fix:24.6" }));
    EXPECT_TRUE(first.isEmpty()) << "the last installer wins";

    service.currentLocation();
    // Once the next tick is due the timer has stopped and the count is zero, but the backend
    // updates go on, so lastKnownLocation is still renewed.
    login(false);
    clock.advance(10000);
    EXPECT_EQ(heard.size(), 3) << "nothing is called after logout";
    EXPECT_FALSE(service.isTimerRunning());
    EXPECT_EQ(service.tickCounter, 0);
    EXPECT_TRUE(backend.running.contains(service.locationManager)) << "updates go on";
    fix(24.7);
    EXPECT_DOUBLE_EQ(service.lastKnownLocation->coordinate.latitude(), 24.7);
}

} // namespace
