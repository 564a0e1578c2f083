#include "tests/support/shell/CaptainFixture.h"

#include "app/SocketManager.h"
#include "app/core/NotificationType.h"
#include "net/KeychainService.h"

namespace {

struct CaptainLoopTest : CaptainFixture {
    const QStringList loopRoutes { "checkDriverStartedTrip", "getCurrentStartedTripForDriver",
        "GetReservedPlace", "GetArroundMeOfferTrips", "addCurrentLocation" };

    QMap<QString, int> counts() const
    {
        QMap<QString, int> out;
        for (const QString& route : loopRoutes)
            out.insert(route, count(route));
        return out;
    }
    bool reached(const QMap<QString, int>& expected) const
    {
        return waitFor([&] { return counts() == expected; });
    }
    // A loop period in steps, so that the hub's pings keep the connection inside its
    // server time-out on the manual clock.
    void tickWithHub()
    {
        for (int step = 0; step < 6; ++step) {
            const int pings = server.hub().pingsSent();
            clock.advance(TripManager::tickMs / 6);
            ASSERT_TRUE(waitFor([&] { return server.hub().pingsSent() > pings; }));
            ASSERT_TRUE(server.waitIdle());
        }
    }
    int hubLocations()
    {
        int n = 0;
        for (const DevInvocation& call : server.hub().received())
            n += call.target == u"SendDriverLocation";
        return n;
    }
};

TEST_F(CaptainLoopTest, AvailableCaptainWithoutTripAsksEveryThirtySeconds)
{
    signInCaptain();
    startHome();
    // The start: the started-trip check at once, and the first queue read once its 0 came.
    ASSERT_TRUE(reached({ { "checkDriverStartedTrip", 1 }, { "getCurrentStartedTripForDriver", 0 },
        { "GetReservedPlace", 1 }, { "GetArroundMeOfferTrips", 0 }, { "addCurrentLocation", 0 } }));
    EXPECT_EQ(screen.centred.size(), 0);

    // A second start (a new home) replaces the timers: each route once per period.
    presenter = std::make_unique<DriverMainPresenter>(&screen);
    ASSERT_TRUE(waitFor([&] { return count("checkDriverStartedTrip") == 2; }));
    ASSERT_TRUE(waitFor([&] { return count("GetReservedPlace") == 2; }));
    EXPECT_EQ(screen.availability, (QList<bool> { true, true }));

    tick();
    ASSERT_TRUE(reached({ { "checkDriverStartedTrip", 3 }, { "getCurrentStartedTripForDriver", 1 },
        { "GetReservedPlace", 3 }, { "GetArroundMeOfferTrips", 1 }, { "addCurrentLocation", 1 } }));
    const QUrlQuery nearby = lastQuery("GetArroundMeOfferTrips");
    EXPECT_EQ(nearby.queryItemValue("Latitude").toDouble(), olaya.latitude());
    EXPECT_EQ(nearby.queryItemValue("Longitude").toDouble(), olaya.longitude());
    const QUrlQuery posted = lastQuery("addCurrentLocation");
    EXPECT_EQ(posted.queryItemValue("tripId"), "0");
    EXPECT_EQ(posted.queryItemValue("Latitude").toDouble(), olaya.latitude());
    EXPECT_EQ(posted.queryItemValue("dateTime"),
        clock.currentDateTime().toUTC().toString("yyyy-MM-dd'T'HH:mm:ss"));
    ASSERT_EQ(screen.centred.size(), 1);
    EXPECT_EQ(screen.centred.first().coordinate, olaya);
    EXPECT_EQ(screen.tripButtonHidden, QList<bool> { true });

    tick();
    EXPECT_TRUE(reached({ { "checkDriverStartedTrip", 4 }, { "getCurrentStartedTripForDriver", 2 },
        { "GetReservedPlace", 4 }, { "GetArroundMeOfferTrips", 2 }, { "addCurrentLocation", 2 } }));
}

TEST_F(CaptainLoopTest, UnavailableCaptainOnATripReportsWithItsIdUntilItEnds)
{
    server.state().captains.acceptedTrips.insert(2, 1007);
    signInCaptain(false);
    server.hub().setPingIntervalMs(20);
    SocketManager::shared().start();
    ASSERT_TRUE(waitFor([&] { return server.hub().clientCount() == 1; }));
    startHome();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(count("checkDriverStartedTrip"), 0); // not available: no check at the start

    tickWithHub();
    ASSERT_TRUE(waitFor([&] { return hubLocations() == 1; }));
    EXPECT_TRUE(TripManager::shared().hasRunningTrip);
    EXPECT_EQ(TripManager::shared().tripId, 1007);
    const QJsonObject sent = server.hub().received().constLast().arguments.first().toObject();
    EXPECT_EQ(sent.value("TripId"), 1007);
    EXPECT_EQ(sent.value("Latitude").toDouble(), olaya.latitude());
    ASSERT_TRUE(waitFor([&] { return !screen.tripButtonHidden.isEmpty(); }));
    EXPECT_EQ(screen.tripButtonHidden.constLast(), false);
    ASSERT_TRUE(presenter->currentTrip);
    EXPECT_EQ(presenter->currentTrip->tripId, 1007);

    tickWithHub();
    ASSERT_TRUE(waitFor([&] { return hubLocations() == 2 && count("addCurrentLocation") == 1; }));
    EXPECT_EQ(lastQuery("addCurrentLocation").queryItemValue("tripId"), "1007");
    EXPECT_EQ(count("GetReservedPlace"), 0);
    EXPECT_EQ(count("GetArroundMeOfferTrips"), 0);

    // The trip ends: the flags go back and the first-run queue read happens once.
    QJsonObject trip = *server.state().trips.trip(1007);
    trip.insert("TripStatusId", 3);
    server.state().trips.put(trip);
    tickWithHub();
    ASSERT_TRUE(waitFor([&] { return count("GetReservedPlace") == 1; }));
    EXPECT_FALSE(TripManager::shared().hasRunningTrip);
    EXPECT_EQ(TripManager::shared().tripId, 0);
    tickWithHub();
    ASSERT_TRUE(waitFor([&] { return count("checkDriverStartedTrip") == 4; }));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(count("GetReservedPlace"), 1);
    EXPECT_EQ(hubLocations(), 2);
}

TEST_F(CaptainLoopTest, PassengerModeAndLogoutSilenceTheLoop)
{
    signInCaptain();
    startHome();
    ASSERT_TRUE(waitFor([&] { return count("GetReservedPlace") == 1; }));
    AppUser::shared().setUserType(UserType::passenger);
    server.clearRequests();
    tick();
    tick();
    EXPECT_EQ(counts(),
        (QMap<QString, int> { { "checkDriverStartedTrip", 0 },
            { "getCurrentStartedTripForDriver", 0 }, { "GetReservedPlace", 0 },
            { "GetArroundMeOfferTrips", 0 }, { "addCurrentLocation", 0 } }));
    EXPECT_TRUE(screen.centred.isEmpty());

    AppUser::shared().setUserType(UserType::captain);
    tick();
    ASSERT_TRUE(waitFor([&] { return count("addCurrentLocation") == 1; }));
    AppUser::shared().logout();
    server.clearRequests();
    tick();
    tick();
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(CaptainLoopTest, NearbyOffersNeedAStoredToken)
{
    signInCaptain();
    TripManager::shared().getNearbyOfferTrips(24.7, 46.6);
    ASSERT_TRUE(waitFor([&] { return count("GetArroundMeOfferTrips") == 1; }));
    KeychainService::delete_(KeychainService::userTokenKey);
    TripManager::shared().getNearbyOfferTrips(24.7, 46.6);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(count("GetArroundMeOfferTrips"), 1);
}

// Pushes 2 (post the position) and 3 (nearby offers) act only for a signed-in captain;
// a position report also needs availability or a started trip.
TEST_F(CaptainLoopTest, PushesActOnlyForAnEntitledCaptain)
{
    struct Case {
        const char* name;
        bool signedIn;
        UserType type;
        bool available;
        bool runningTrip;
        bool posts;
        bool fetches;
    };
    const Case cases[] = {
        { "available captain", true, UserType::captain, true, false, true, true },
        { "unavailable captain", true, UserType::captain, false, false, false, true },
        { "unavailable captain on a trip", true, UserType::captain, false, true, true, true },
        { "passenger", true, UserType::passenger, true, false, false, false },
        { "signed out", false, UserType::captain, true, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        if (c.signedIn) {
            signInCaptain(c.available);
            AppUser::shared().setUserType(c.type);
        } else {
            AppUser::shared().logout();
        }
        TripManager::shared().isEnabledToReceiveTrips = c.available;
        TripManager::shared().hasRunningTrip = c.runningTrip;
        Coordinator::routeNotification(
            std::nullopt, int(NotificationType::sendCurrentLocation), nullptr);
        Coordinator::routeNotification(std::nullopt, int(NotificationType::nearbyOffers), nullptr);
        ASSERT_TRUE(drainEvents());
        backend.deliver({ Location(24.71, 46.67) });
        ASSERT_TRUE(server.waitIdle());
        EXPECT_EQ(count("addCurrentLocation"), c.posts ? 1 : 0);
        EXPECT_EQ(count("GetArroundMeOfferTrips"), c.fetches ? 1 : 0);
    }
}

} // namespace
