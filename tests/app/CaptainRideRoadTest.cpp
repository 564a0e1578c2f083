#include "tests/support/shell/CaptainFixture.h"

#include "app/core/AppNotificationNames.h"
#include "devserver/DevCaptainRoad.h"
#include "devserver/DevHub.h"
#include "platform/NotificationCenter.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "prebook/OfferTripCell.h"
#include "prebook/OfferTripPopupVC.h"
#include "rides/DriverHomeVC.h"
#include "rides/PassengerView.h"
#include "rides/RideDistanceText.h"
#include "rides/RouteLine.h"
#include "rides/UberMapPresenter.h"
#include "rides/UberMapVC.h"
#include "rides/UberPassengerPopupVC.h"
#include "trips/RateDriverPopupVC.h"
#include "trips/TripBillPopupVC.h"

#include <QLabel>
#include <QPushButton>

// The captain's road through the whole app: a stored captain session launched onto the
// captain tabs, an instant offer from the local server's simulated passenger, the ride
// map to the bill and the rating, and back on the home.
namespace {

struct CaptainRideRoadTest : CaptainFixture {
    QPointer<NavigationController> homeStack;
    QPointer<DriverHomeVC> home;

    void SetUp() override
    {
        CaptainFixture::SetUp();
        defaults->set(QStringLiteral("sliderKey"), true); // tutorials already seen
        useMapServices();
        // The app's clock starts at the server's time, which stamps offers and arrivals.
        clock.setCurrentDateTime(QDateTime::currentDateTimeUtc());
        // The hub's pings keep its connection alive while pass() moves the clock on.
        server.hub().setPingIntervalMs(5);
    }

    // Moves the clock on in steps shorter than the hub's server timeout.
    void pass(int ms)
    {
        for (int done = 0; done < ms; done += 5000) {
            clock.advance(std::min(5000, ms - done));
            spin(30);
        }
        spin(250);
    }

    // Fahad, available, launched onto his home, which has posted his first position.
    void launchHome(bool hubDown = false)
    {
        server.hub().setRefuseConnections(hubDown);
        signInCaptain();
        ASSERT_TRUE(launch());
        passStartDelay();
        ASSERT_TRUE(waitFor([&] { return qobject_cast<TabBarController*>(root()); }));
        auto* tabs = qobject_cast<TabBarController*>(root());
        homeStack = qobject_cast<NavigationController*>(tabs->viewControllers().value(0));
        ASSERT_TRUE(homeStack);
        home = qobject_cast<DriverHomeVC*>(homeStack->viewControllers().value(0));
        ASSERT_TRUE(home);
        // The home starts the hub; its handshake is timed on the app's clock.
        if (!hubDown) {
            ASSERT_TRUE(waitFor([&] {
                return SocketManager::shared().isSubscribedToEvents()
                    && server.hub().clientCount() == 1;
            }));
        }
        backend.deliver({ Location(olaya.latitude(), olaya.longitude()) });
        spin(50);
        pass(TripManager::tickMs); // the location service hands the loop its fix every 30 s
        ASSERT_TRUE(waitFor([&] { return count("addCurrentLocation") >= 1; }));
        EXPECT_TRUE(server.state().captains.positions.contains(2));
    }

    OfferTripPopupVC* offerPopup() const
    {
        return home ? qobject_cast<OfferTripPopupVC*>(home->presentedViewController()) : nullptr;
    }
};

TEST_F(CaptainRideRoadTest, AnOfferOverTheHubIsDrivenToTheRatingAndBackHome)
{
    launchHome();

    const qint64 offerId = server.captainRoad().offerTo(2);
    ASSERT_GT(offerId, 0);
    ASSERT_TRUE(waitFor([&] { return offerPopup() && offerPopup()->cells().size() == 1; }));
    EXPECT_EQ(offerPopup()->offers().first().id, offerId);
    // The row loads the passenger's photo from the server.
    EXPECT_TRUE(waitFor([&] { return !server.requestsTo("/files/passenger-60.png").isEmpty(); }));
    offerPopup()->cells().first()->acceptButton->click();

    ASSERT_TRUE(waitFor([&] { return homeStack->viewControllers().size() == 2; }));
    EXPECT_EQ(homeStack->viewControllers().first(), home.data());
    QPointer<UberMapVC> map = qobject_cast<UberMapVC*>(homeStack->topViewController());
    ASSERT_TRUE(map);
    // His own changes come back in the replies only, not over the hub as well.
    QObject hubUpdates;
    int updatesHeard = 0;
    NotificationCenter::shared().addObserver(&hubUpdates, AppNotificationNames::updateTripStatus,
        [&](const Notification&) { ++updatesHeard; });
    EXPECT_TRUE(map->isDriver());
    EXPECT_TRUE(waitFor([&] { return !offerPopup(); }));
    EXPECT_EQ(lastQuery("AcceptOfferTrip").queryItemValue("CarId"), "21");
    const qint64 tripId = server.state().captains.acceptedTrips.value(2);
    ASSERT_GT(tripId, 0);

    ASSERT_TRUE(map->passengerPopupVC);
    UberPassengerPopupVC* panel = map->passengerPopupVC;
    EXPECT_EQ(panel->passengerView->passengerNameLabel->text(), "Nora Al-Dosari");
    EXPECT_EQ(panel->startOrFinishOrArrivedTripButton->text(), L("arrived_to_pickup"));

    // His way to the pickup is drawn; his marker and the server's trip follow him.
    ASSERT_TRUE(waitFor([&] { return map->sourceMarker && map->oldPolyLine; }));
    // The distance line is not cut, on one line or two.
    const QString longLine = RideDistanceText::html(
        QStringLiteral("%@_minutes_to_reache_your_passenger_%@_kilomiters"), 12.5, 17.5);
    panel->distanceAndTimeLabel->setText(longLine);
    spin(50);
    QLabel* line = panel->distanceAndTimeLabel;
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    const QGeoCoordinate moved(olaya.latitude() + 0.002, olaya.longitude() + 0.002);
    backend.deliver({ Location(moved.latitude(), moved.longitude()) });
    pass(UberMapPresenter::driverLocationMs);
    ASSERT_TRUE(waitFor([&] {
        const QJsonObject driver = server.state().trips.trip(tripId)->value("Driver").toObject();
        return driver.value("CurrentLatitude").toDouble() == moved.latitude();
    }));
    clock.advance(UberMapVC::markerMoveMs);
    spin(50);
    EXPECT_NEAR(map->sourceMarker->position().latitude(), moved.latitude(), 1e-9);

    // Arrived, the five-minute wait dims cancel; started, cancel goes.
    const struct {
        const char* route;
        QString next;
        bool cancelShown;
    } steps[] = {
        { "ArrivedToPickUpPoint", L("start_trip_button"), true },
        { "updateTripStatus", L("finish_trip_button"), false },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.route);
        const int before = count(step.route);
        panel->startOrFinishOrArrivedTripButton->click();
        ASSERT_TRUE(waitFor([&] { return count(step.route) == before + 1; }));
        ASSERT_TRUE(
            waitFor([&] { return panel->startOrFinishOrArrivedTripButton->text() == step.next; }));
        EXPECT_EQ(!panel->cancelButton->isHidden(), step.cancelShown);
        if (step.cancelShown) {
            EXPECT_FALSE(panel->cancelButton->isEnabled());
        }
        EXPECT_TRUE(panel->startOrFinishOrArrivedTripButton->isEnabled());
    }
    EXPECT_EQ(server.state().trips.trip(tripId)->value("TripStatusId"), 2);

    panel->startOrFinishOrArrivedTripButton->click();
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<TripBillPopupVC*>(map->presentedViewController()); }));
    QPointer<TripBillPopupVC> bill = qobject_cast<TripBillPopupVC*>(map->presentedViewController());
    EXPECT_EQ(server.state().trips.trip(tripId)->value("TripStatusId"), 3);
    EXPECT_FALSE(bill->tripBill.isEmpty());
    // One bill: the loop's later ticks and the hub bring no second one.
    pass(UberMapPresenter::tripUpdateMs);
    EXPECT_EQ(map->presentedViewController(), bill.data());
    EXPECT_FALSE(bill->presentedViewController());
    EXPECT_EQ(updatesHeard, 0);
    NotificationCenter::shared().removeObserver(&hubUpdates);
    // No new offer covers the bill and the rating, unless he leaves them for long.
    EXPECT_FALSE(server.captainRoad().isFree(2));
    QJsonObject finished = *server.state().trips.trip(tripId);
    const QJsonValue ended = finished.value("EndDateTime");
    finished.insert("EndDateTime",
        QDateTime::currentDateTimeUtc()
            .addMSecs(-DevCaptainRoad::billTimeMs)
            .toString("yyyy-MM-dd'T'HH:mm:ss"));
    server.state().trips.put(finished);
    EXPECT_TRUE(server.captainRoad().isFree(2));
    finished.insert("EndDateTime", ended);
    server.state().trips.put(finished);

    bill->rate();
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<RateDriverPopupVC*>(map->presentedViewController()); }));
    qobject_cast<RateDriverPopupVC*>(map->presentedViewController())->submitRating();
    ASSERT_TRUE(waitFor([&] { return count("RateAPassenger") == 1; }));
    ASSERT_TRUE(waitFor([&] { return homeStack->viewControllers().size() == 1; }));
    EXPECT_EQ(homeStack->topViewController(), home.data());
    EXPECT_TRUE(waitFor([&] { return !home->presentedViewController(); }));
    const QJsonObject reservation = server.state()
                                        .trips.trip(tripId)
                                        ->value("ReservationForDrivers")
                                        .toArray()
                                        .first()
                                        .toObject();
    EXPECT_EQ(lastBody("RateAPassenger").value("ReservationId"), reservation.value("Id"));
    EXPECT_TRUE(reservation.value("RatedByDriver").toBool());
    EXPECT_TRUE(server.captainRoad().isFree(2));
}

TEST_F(CaptainRideRoadTest, WithTheHubDownTheNextLoopTickBringsTheOffer)
{
    launchHome(true);
    const qint64 offerId = server.captainRoad().offerTo(2);
    ASSERT_GT(offerId, 0);
    spin(150);
    EXPECT_FALSE(offerPopup());
    pass(TripManager::tickMs);
    EXPECT_GE(count("GetArroundMeOfferTrips"), 1);
    ASSERT_TRUE(waitFor([&] { return offerPopup() && offerPopup()->cells().size() == 1; }));
    EXPECT_EQ(offerPopup()->offers().first().id, offerId);
    // The next tick finds the same offer: it is not listed twice.
    pass(TripManager::tickMs);
    EXPECT_EQ(offerPopup()->offers().size(), 1);
}

} // namespace
