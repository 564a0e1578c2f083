/*
 * Drives the tracking screen against a scripted DevServer and a clock moved by hand, checking how
 * driver positions become a marker, a single route line or a distance banner. The first three
 * tests share one fixture: answer() queues a position reply, open() pushes the screen, and moving
 * the clock by passengerPollMs brings the next poll. A reply therefore has to be queued before the
 * request that should receive it. The last test stands apart and only lets
 * TrackDriverOnGoogleMapsVC draw its fixed route.
 */
#include "rides/TrackingMapViewController.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "rides/RouteLine.h"
#include "rides/TrackDriverOnGoogleMapsVC.h"
#include "tests/support/shell/RideScreenFixture.h"
#include "ui/BannerQueue.h"
#include "ui/MessageBannerView.h"

namespace {

const QString positionRoute = QStringLiteral("GetCurrentLocationForDriver");
const QString positionPath = QStringLiteral("/api/GetCurrentLocationForDriver");

struct TrackingMapTest : RideScreenFixture {
    QPointer<TrackingMapViewController> screen;

    void SetUp() override
    {
        RideScreenFixture::SetUp();
        storeSession(1, UserType::passenger);
    }
    void TearDown() override
    {
        // The banner queue is shared by the whole process, so a banner left behind would satisfy a
        // later test's wait for current() at once.
        BannerQueue::shared().clear();
        RideScreenFixture::TearDown();
    }

    // Trip, driver and passenger position are in place before push() puts the screen up, so its
    // first poll already has them.
    void open(std::optional<qint64> trip)
    {
        screen = new TrackingMapViewController;
        screen->passengerLocation = olaya;
        screen->tripId = trip;
        screen->driverId = 3;
        push(screen);
    }

    void answer(const QJsonObject& where)
    {
        server.scriptNext(positionRoute, DevServer::modelReply(where));
    }
};

TEST_F(TrackingMapTest, WithoutATripNothingIsAsked)
{
    open(std::nullopt);
    clock.advance(TrackingMapViewController::passengerPollMs * 2);
    settle();
    EXPECT_EQ(requestCount(positionPath), 0);
    EXPECT_FALSE(screen->destinationMarker);
    ASSERT_TRUE(screen->sourceMarker);
    EXPECT_EQ(screen->title(), L(QStringLiteral("Tracking")));
}

TEST_F(TrackingMapTest, PositionsMoveTheCarAndTheRouteIsDrawnOnce)
{
    // A latitude without a longitude is not a position, so this reply must leave the map without a
    // destination marker.
    answer({ { "CurrentLatitude", 24.75 } });
    open(77);
    ASSERT_TRUE(waitFor([&] { return requestCount(positionPath) == 1; }));
    settle();
    EXPECT_FALSE(screen->destinationMarker);

    server.scriptNext(directionsPath, DevReply { 200, directions(9000, 700) });
    answer({ { "CurrentLatitude", 24.75 }, { "CurrentLongitude", 46.65 } });
    clock.advance(TrackingMapViewController::passengerPollMs);
    ASSERT_TRUE(waitFor([&] { return screen->oldPolyLine != nullptr; }));
    ASSERT_TRUE(screen->destinationMarker);
    EXPECT_FALSE(screen->isFirtsTime);
    RouteLine* line = screen->oldPolyLine;

    answer({ { "CurrentLatitude", 24.76 }, { "CurrentLongitude", 46.65 } });
    clock.advance(TrackingMapViewController::passengerPollMs);
    ASSERT_TRUE(waitFor([&] { return screen->destinationMarker->position().latitude() == 24.76; }));
    // The same pointer and a count still at 1 show that the second position moved the marker
    // without replacing the line or asking Directions again.
    EXPECT_EQ(screen->oldPolyLine.data(), line);
    EXPECT_EQ(requestCount(directionsPath), 1);

    // Gone from view: no more polling.
    const int asked = requestCount(positionPath);
    navigation->popViewController(false);
    clock.advance(TrackingMapViewController::passengerPollMs * 3);
    settle();
    EXPECT_EQ(requestCount(positionPath), asked);
}

TEST_F(TrackingMapTest, ACaptainTwentyMetresAwayIsTooCloseForARoute)
{
    answer({ { "CurrentLatitude", 24.69518 }, { "CurrentLongitude", 46.6850 } });
    open(77);
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(BannerQueue::shared().current()->title(), L(QStringLiteral("Note")));
    EXPECT_EQ(BannerQueue::shared().current()->body(), L(QStringLiteral("min_distance_error")));
    EXPECT_FALSE(screen->oldPolyLine);
    EXPECT_EQ(requestCount(directionsPath), 0);
}

TEST(TrackDriverOnGoogleMaps, DrawsItsFixedRoute)
{
    TrackDriverOnGoogleMapsVC screen;
    screen.view();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(screen.routeLine);
    EXPECT_GT(screen.routePath.count(), 10);
    EXPECT_DOUBLE_EQ(screen.routeLine->strokeWidth(), 3);
}

} // namespace
