#include "tests/support/shell/CaptainFixture.h"
#include "tests/support/shell/RoadKit.h"
#include "tests/support/shell/TestSession.h"

#include "app/core/AppNotificationNames.h"
#include "chat/ChatVC.h"
#include "chat/RecordSendUploadView.h"
#include "chat/core/ChatPresenter.h"
#include "devserver/DevCaptainRoad.h"
#include "devserver/DevCaptains.h"
#include "devserver/DevChat.h"
#include "devserver/DevHub.h"
#include "maps/core/GPXParserDelegate.h"
#include "platform/NotificationCenter.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "prebook/OfferTripCell.h"
#include "prebook/OfferTripPopupVC.h"
#include "rides/DriverHomeVC.h"
#include "rides/DriverTripsVC.h"
#include "rides/PassengerView.h"
#include "rides/RideDistanceText.h"
#include "rides/RouteLine.h"
#include "rides/UberMapPresenter.h"
#include "rides/UberMapVC.h"
#include "rides/UberPassengerPopupVC.h"
#include "rides/VextaView.h"
#include "tests/app/RideMapSight.h"
#include "tests/app/RoadChat.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "trips/PassengerTripsVC.h"
#include "trips/RateDriverPopupVC.h"
#include "trips/TripBillPopupVC.h"
#include "trips/TripStarsView.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/BannerQueue.h"
#include "ui/MessageBannerView.h"
#include "ui/SwitchView.h"

#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

// The captain's roads through the whole app, as he taps them: launched signed in, captain
// mode from the profile tab, availability on, an instant offer from the local server's
// simulated passenger, the ride map with the chat to the bill and the rating, with the app
// quit and started again in the middle of the ride, and the next offer rejected; and the
// airport queue from the home's card, driven into the pickup zone, to his turn and out.
namespace {

struct CaptainRideRoadTest : RoadKit<CaptainFixture> {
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

    // Fahad, available, launched onto his home, which has posted his first position.
    void launchHome(bool hubDown = false)
    {
        server.hub().setRefuseConnections(hubDown);
        signInCaptain();
        ASSERT_NO_FATAL_FAILURE(startOntoHome(!hubDown));
        deliverFix(olaya);
        ASSERT_TRUE(waitFor([&] { return count("addCurrentLocation") >= 1; }));
        EXPECT_TRUE(server.state().captains.positions.contains(2));
    }

    // The app started onto his home, which starts the hub: its handshake is timed on the
    // app's clock.
    void startOntoHome(bool hubUp)
    {
        ASSERT_TRUE(launchOntoTabs());
        findHome();
        ASSERT_TRUE(home);
        if (hubUp) {
            ASSERT_TRUE(waitFor([&] {
                return SocketManager::shared().isSubscribedToEvents()
                    && server.hub().clientCount() == 1;
            }));
        }
    }

    void findHome()
    {
        TabBarController* bar = tabs();
        homeStack
            = bar ? qobject_cast<NavigationController*>(bar->viewControllers().value(0)) : nullptr;
        home = homeStack ? qobject_cast<DriverHomeVC*>(homeStack->viewControllers().value(0))
                         : nullptr;
    }

    // The position the location service hands the loop on its next 30-second tick.
    void deliverFix(const QGeoCoordinate& at)
    {
        backend.deliver({ Location(at.latitude(), at.longitude()) });
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
        pass(TripManager::tickMs);
    }

    // Every offer popup on screen, whoever presents it.
    QList<OfferTripPopupVC*> offerPopups() const
    {
        QList<OfferTripPopupVC*> shown;
        if (!delegate->window)
            return shown;
        for (OfferTripPopupVC* popup : delegate->window->findChildren<OfferTripPopupVC*>()) {
            if (popup->isVisible())
                shown.append(popup);
        }
        return shown;
    }
    OfferTripPopupVC* offerPopup() const
    {
        const QList<OfferTripPopupVC*> shown = offerPopups();
        return shown.size() == 1 ? shown.first() : nullptr;
    }
    // The "Accept" and "reject_trip_button" buttons the user can see, over all popups.
    int visibleButtons(const QString& text) const
    {
        int seen = 0;
        for (OfferTripPopupVC* popup : offerPopups()) {
            for (QPushButton* button : popup->findChildren<QPushButton*>()) {
                if (button->isVisible() && button->text() == text)
                    ++seen;
            }
        }
        return seen;
    }

    // The status with which the trips tab's current list shows the trip; none when absent.
    // The rows of his trips tab's current (0) or previous (1) list.
    QList<PrebookingTripItemModel> tripRows(int page) const
    {
        TabBarController* bar = tabs();
        auto* stack
            = bar ? qobject_cast<NavigationController*>(bar->viewControllers().value(1)) : nullptr;
        auto* trips
            = stack ? qobject_cast<DriverTripsVC*>(stack->viewControllers().value(0)) : nullptr;
        const QList<PassengerTripsVC*> lists = trips ? trips->pages() : QList<PassengerTripsVC*>();
        if (lists.size() <= page || !lists.at(page)->presenter)
            return {};
        return lists.at(page)->presenter->prepookingAndTourismTrips;
    }
    std::optional<qint64> tripStatusListed(qint64 tripId, int page = 0) const
    {
        for (const PrebookingTripItemModel& trip : tripRows(page)) {
            if (trip.tripId == tripId)
                return trip.tripStatusId.value_or(0);
        }
        return std::nullopt;
    }

    UberMapVC* rideMap() const
    {
        return homeStack ? qobject_cast<UberMapVC*>(homeStack->topViewController()) : nullptr;
    }

    // A quit and a new start of the app, signed in: what a new process would find again
    // (defaults, keychain, the server) stays; the app-wide services start afresh.
    void relaunch()
    {
        restartApp([this] {
            resetLoop();
            LocationManagerHelper::shared().reset();
        });
        startOntoHome(true);
    }
};

// Star i (0-based, from the reading side) of a star row is drawn in the filled colour.
bool starFilled(TripStarsView* stars, int i)
{
    const QImage drawn = stars->grab().toImage();
    const int step = stars->starSize + stars->starMargin;
    const int slot = stars->layoutDirection() == Qt::RightToLeft ? 4 - i : i;
    const QColor centre
        = drawn.pixelColor(int((slot * step + stars->starSize / 2.0) * drawn.devicePixelRatio()),
            int(stars->starSize / 2.0 * drawn.devicePixelRatio()));
    return centre.red() > 200 && centre.green() > 120 && centre.blue() < 80;
}

TEST_F(CaptainRideRoadTest, AnInstantRideFromLaunchThroughARelaunchToTheRatingAndTheNextOffer)
{
    ASSERT_TRUE(useRealKeychain());
    countPushClients();

    // Fahad signed in before, in passenger mode and not available.
    server.state().accounts.updateProfile(2, QJsonObject { { "AcceptOfferTrips", false } });
    TestSession::signIn(server, 2, UserType::passenger);
    ASSERT_TRUE(launchOntoTabs());
    EXPECT_TRUE(waitFor([&] { return pushClients >= 1; }));

    // Captain mode from the profile tab's card.
    ASSERT_TRUE(tapTab(L("profile_tab")));
    ASSERT_TRUE(waitFor([&] { return UserTaps::findByText(root(), L("activate_driver_mode")); }));
    ASSERT_TRUE(UserTaps::tapText(root(), L("activate_driver_mode")));
    ASSERT_TRUE(waitFor([&] {
        findHome();
        return home && home->isVisible();
    }));
    EXPECT_EQ(AppUser::shared().userType(), UserType::captain);
    ASSERT_TRUE(waitFor([&] {
        return SocketManager::shared().isSubscribedToEvents() && server.hub().clientCount() == 1;
    }));

    // Availability on, confirmed by his face.
    ASSERT_TRUE(UserTaps::tap(home->switchView));
    ASSERT_TRUE(waitFor([&] { return home->switchView->isAvailable; }));
    EXPECT_EQ(home->switchView->label->text(), L("available"));
    deliverFix(olaya);
    ASSERT_TRUE(waitFor([&] { return server.state().captains.positions.contains(2); }));

    // The simulated passenger's offer: one card, accepted with his default car.
    const qint64 offerId = server.captainRoad().offerTo(2);
    ASSERT_GT(offerId, 0);
    ASSERT_TRUE(waitFor([&] { return offerPopup() && offerPopup()->cells().size() == 1; }));
    EXPECT_EQ(offerPopup()->offers().first().id, offerId);
    EXPECT_TRUE(waitFor([&] { return !server.requestsTo("/files/passenger-60.png").isEmpty(); }));
    ASSERT_TRUE(UserTaps::tapText(offerPopup(), L("Accept")));
    ASSERT_TRUE(waitFor([&] { return rideMap(); }));
    QPointer<UberMapVC> map = rideMap();
    EXPECT_EQ(homeStack->viewControllers().size(), 2);
    EXPECT_EQ(homeStack->viewControllers().first(), home.data());
    EXPECT_TRUE(map->isDriver());
    EXPECT_TRUE(waitFor([&] { return offerPopups().isEmpty(); }));
    EXPECT_EQ(lastQuery("AcceptOfferTrip").queryItemValue("CarId"), "21");
    const qint64 tripId = server.state().captains.acceptedTrips.value(2);
    ASSERT_GT(tripId, 0);
    // His own changes come back in the replies only, not over the hub as well.
    QObject hubUpdates;
    int updatesHeard = 0;
    NotificationCenter::shared().addObserver(&hubUpdates, AppNotificationNames::updateTripStatus,
        [&](const Notification&) { ++updatesHeard; });

    ASSERT_TRUE(map->passengerPopupVC);
    QPointer<UberPassengerPopupVC> panel = map->passengerPopupVC;
    EXPECT_EQ(panel->passengerView->passengerNameLabel->text(), "Nora Al-Dosari");
    // His way to the pickup is drawn; his marker and the server's trip follow him.
    ASSERT_TRUE(waitFor([&] { return map->sourceMarker && map->oldPolyLine; }));
    ASSERT_TRUE(map->destinationMarker);
    EXPECT_EQ(map->destinationMarker->position().latitude(),
        server.state().trips.trip(tripId)->value("FromLatitude").toDouble());
    // The camera fits his way, both ends inside what the bar and the panel leave of the
    // map: at once to both markers, then to the route half a second later.
    EXPECT_EQ(RideMapSight::markersOutOfSight(map), QString());
    clock.advance(UberMapVC::routeFitDelayMs);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(RideMapSight::markersOutOfSight(map), QString());
    EXPECT_TRUE(RideMapSight::routeAndBothMarkersDrawn(map)) << "his way to the pickup";
    // The distance line is not cut, on one line or two.
    const QString longLine = RideDistanceText::html(
        QStringLiteral("%@_minutes_to_reache_your_passenger_%@_kilomiters"), 12.5, 17.5);
    panel->distanceAndTimeLabel->setText(longLine);
    drainEvents();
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
    ASSERT_TRUE(server.waitIdle());
    EXPECT_NEAR(map->sourceMarker->position().latitude(), moved.latitude(), 1e-9);

    // The chat with his passenger over the ride; each message once, his and her answer.
    ASSERT_TRUE(UserTaps::tap(panel->passengerView->chatButton));
    QPointer<ChatVC> chat;
    ASSERT_TRUE(waitFor([&] {
        chat = qobject_cast<ChatVC*>(homeStack->topViewController());
        return chat && chat->isVisible();
    }));
    ASSERT_TRUE(RoadChat::send(chat, QStringLiteral("At the gate in two minutes")));
    ASSERT_TRUE(waitFor([&] { return count("AddChat") == 1; }));
    server.chat().post(tripId, DevCaptains::simulatedPassenger, QStringLiteral("I am by the door"));
    pass(2 * ChatPresenter::pollInterval);
    const auto texts = [&] { return RoadChat::texts(chat); };
    EXPECT_EQ(texts().count(QStringLiteral("At the gate in two minutes")), 1)
        << qPrintable(texts().join('|'));
    EXPECT_EQ(texts().count(QStringLiteral("I am by the door")), 1)
        << qPrintable(texts().join('|'));
    EXPECT_EQ(count("AddChat"), 1);
    ASSERT_TRUE(UserTaps::tap(homeStack->navigationBar()->backButton()));
    ASSERT_TRUE(waitFor([&] { return homeStack->topViewController() == map; }));

    // Arrived, the five-minute wait dims cancel; started, cancel goes.
    const struct {
        QString tap;
        const char* route;
        QString next;
        bool cancelShown;
    } steps[] = {
        { L("arrived_to_pickup"), "ArrivedToPickUpPoint", L("start_trip_button"), true },
        { L("start_trip_button"), "updateTripStatus", L("finish_trip_button"), false },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.route);
        const int before = count(step.route);
        ASSERT_TRUE(UserTaps::tapText(panel, step.tap));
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
    // Started: his way to the destination and both its ends, in sight.
    ASSERT_TRUE(waitFor([&] {
        return RideMapSight::routeAndBothMarkersDrawn(map)
            && map->destinationMarker->position().latitude()
            == server.state().trips.trip(tripId)->value("ToLatitude").toDouble();
    }));
    clock.advance(UberMapVC::routeFitDelayMs);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(RideMapSight::markersOutOfSight(map), QString());
    EXPECT_EQ(updatesHeard, 0);
    NotificationCenter::shared().removeObserver(&hubUpdates);

    // Quit in the middle of the ride and start again: the home finds the ride with the
    // loop's current-trip read, and its button opens the ride map where it was.
    const int readsBefore = count("getCurrentStartedTripForDriver");
    relaunch();
    EXPECT_EQ(AppUser::shared().userType(), UserType::captain);
    EXPECT_TRUE(waitFor([&] { return pushClients >= 2; }));
    ASSERT_TRUE(waitFor([&] { return home->isVisible(); }));
    EXPECT_TRUE(home->currentTripButton->isHidden());
    deliverFix(moved);
    ASSERT_TRUE(waitFor([&] { return !home->currentTripButton->isHidden(); }));
    EXPECT_EQ(count("getCurrentStartedTripForDriver"), readsBefore + 1);
    // His trips tab lists the ride as started.
    ASSERT_TRUE(tapTab(L("trips_tab")));
    ASSERT_TRUE(waitFor([&] { return tripStatusListed(tripId) == 2; }));
    ASSERT_TRUE(tapTab(L("home_tab")));
    ASSERT_TRUE(waitFor([&] { return home->isVisible(); }));
    ASSERT_TRUE(UserTaps::tap(home->currentTripButton));
    ASSERT_TRUE(waitFor([&] { return rideMap(); }));
    map = rideMap();
    EXPECT_TRUE(map->isDriver());
    EXPECT_EQ(homeStack->viewControllers().first(), home.data());
    ASSERT_TRUE(map->passengerPopupVC);
    panel = map->passengerPopupVC;
    ASSERT_TRUE(waitFor([&] {
        return panel->startOrFinishOrArrivedTripButton->text() == L("finish_trip_button");
    }));
    EXPECT_TRUE(panel->cancelButton->isHidden());
    EXPECT_TRUE(waitFor([&] { return RideMapSight::routeAndBothMarkersDrawn(map); }));
    clock.advance(UberMapVC::routeFitDelayMs);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(RideMapSight::markersOutOfSight(map), QString()) << "after the relaunch";

    ASSERT_TRUE(UserTaps::tapText(panel, L("finish_trip_button")));
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<TripBillPopupVC*>(map->presentedViewController()); }));
    QPointer<TripBillPopupVC> bill = qobject_cast<TripBillPopupVC*>(map->presentedViewController());
    EXPECT_EQ(server.state().trips.trip(tripId)->value("TripStatusId"), 3);
    EXPECT_FALSE(bill->tripBill.isEmpty());
    // One bill: the loop's later ticks and the hub bring no second one.
    pass(UberMapPresenter::tripUpdateMs);
    EXPECT_EQ(map->presentedViewController(), bill.data());
    EXPECT_FALSE(bill->presentedViewController());
    // No new offer covers the bill and the rating, unless he leaves them for long.
    EXPECT_FALSE(server.captainRoad().isFree(2));

    // The rating opens on five stars, drawn filled, and sends the five-star factor.
    ASSERT_TRUE(UserTaps::tapText(bill, L("rate_passenger_button_title")));
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<RateDriverPopupVC*>(map->presentedViewController()); }));
    auto* rating = qobject_cast<RateDriverPopupVC*>(map->presentedViewController());
    ASSERT_TRUE(waitFor([&] { return rating->rateView->isVisible(); }));
    EXPECT_EQ(rating->rateView->rating(), 5);
    for (int star = 0; star < 5; ++star)
        EXPECT_TRUE(starFilled(rating->rateView, star)) << "star " << star;
    // A screen reader reads the stars as their value and sets them: four, then back to
    // five with its increase action.
    {
        QAccessibleInterface* stars = AccessibleTree::findByName(rating->view(), L("rating"));
        ASSERT_TRUE(stars && stars->valueInterface());
        EXPECT_EQ(stars->valueInterface()->currentValue().toInt(), 5);
        stars->valueInterface()->setCurrentValue(4);
        EXPECT_EQ(rating->rateView->rating(), 4);
        EXPECT_FALSE(starFilled(rating->rateView, 4));
        ASSERT_TRUE(stars->actionInterface());
        stars->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        EXPECT_EQ(rating->rateView->rating(), 5);
    }
    ASSERT_TRUE(UserTaps::tapText(rating, L("rate_passenger_button_title")));
    ASSERT_TRUE(waitFor([&] { return count("RateAPassenger") == 1; }));
    std::optional<qint64> fiveStars;
    for (const RateFactors& factor : *AppConstants::shared().appMetaData->rateFactors) {
        if (factor.value == 5 && !fiveStars)
            fiveStars = factor.id;
    }
    ASSERT_TRUE(fiveStars);
    EXPECT_EQ(lastBody("RateAPassenger").value("RateFactorId").toInteger(), *fiveStars);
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
    // The finished ride has left his current trips.
    ASSERT_TRUE(tapTab(L("trips_tab")));
    EXPECT_TRUE(waitFor([&] { return !tripStatusListed(tripId); }));
    // His previous trips list it finished, its ribbon in the colour of the other finished ones.
    ASSERT_TRUE(UserTaps::tapText(root(), L("previous_trips")));
    ASSERT_TRUE(waitFor([&] { return tripStatusListed(tripId, 1) == 3; }));
    std::optional<QString> justFinished;
    QSet<QString> finishedColours;
    for (const PrebookingTripItemModel& row : tripRows(1)) {
        if (row.tripId == tripId)
            justFinished = row.tripStatusColor;
        else if (row.tripStatusId == 3)
            finishedColours.insert(row.tripStatusColor.value_or(QString()));
    }
    ASSERT_EQ(finishedColours.size(), 1) << "the seeded finished trips share one colour";
    EXPECT_EQ(justFinished, *finishedColours.begin());
    ASSERT_TRUE(tapTab(L("home_tab")));
    ASSERT_TRUE(waitFor([&] { return home->isVisible(); }));

    // The next offer, over the hub and again from the loop's nearby read: one card, with
    // one accept button; his reject takes it off the screen.
    const qint64 nextOffer = server.captainRoad().offerTo(2);
    ASSERT_GT(nextOffer, 0);
    ASSERT_TRUE(waitFor([&] { return offerPopup() && offerPopup()->cells().size() == 1; }))
        << offerPopups().size() << " offer popups";
    pass(TripManager::tickMs);
    EXPECT_GE(count("GetArroundMeOfferTrips"), 1);
    ASSERT_EQ(offerPopups().size(), 1);
    EXPECT_EQ(offerPopup()->offers().size(), 1);
    EXPECT_EQ(visibleButtons(L("Accept")), 1);
    ASSERT_TRUE(UserTaps::tapText(offerPopup(), L("reject_trip_button")));
    ASSERT_TRUE(waitFor([&] { return count("RejectOfferTrip") == 1; }));
    EXPECT_TRUE(waitFor([&] { return offerPopups().isEmpty(); }));
    EXPECT_EQ(visibleButtons(L("Accept")), 0);
    EXPECT_EQ(lastQuery("RejectOfferTrip").queryItemValue("OfferTripId").toLongLong(), nextOffer);
    // The loop's next read does not bring the rejected offer back.
    pass(TripManager::tickMs);
    EXPECT_TRUE(offerPopups().isEmpty());
}

TEST_F(CaptainRideRoadTest, WithTheHubDownTheNextLoopTickBringsTheOffer)
{
    launchHome(true);
    const qint64 offerId = server.captainRoad().offerTo(2);
    ASSERT_GT(offerId, 0);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_FALSE(offerPopup());
    pass(TripManager::tickMs);
    EXPECT_GE(count("GetArroundMeOfferTrips"), 1);
    ASSERT_TRUE(waitFor([&] { return offerPopup() && offerPopup()->cells().size() == 1; }));
    EXPECT_EQ(offerPopup()->offers().first().id, offerId);
    // The next tick finds the same offer: it is not listed twice.
    pass(TripManager::tickMs);
    EXPECT_EQ(offerPopup()->offers().size(), 1);
    EXPECT_EQ(offerPopups().size(), 1);
    // Once it lapses it leaves the screen, and the loop's later reads do not bring it back.
    const int lapse = DevCaptains::offerLifetimeMs + 5000;
    server.state().captains.shiftMs += lapse;
    pass(lapse);
    EXPECT_TRUE(waitFor([&] { return offerPopups().isEmpty(); }));
    pass(TripManager::tickMs);
    EXPECT_TRUE(offerPopups().isEmpty());
}

TEST_F(CaptainRideRoadTest, TheAirportQueueFromTheHomeCardThroughARelaunchToTheTurnAndTheExit)
{
    QStringList banners;
    QObject::connect(&BannerQueue::shared(), &BannerQueue::bannerShown, &server,
        [&](MessageBannerView* banner) { banners.append(banner->body()); });
    launchHome();
    VextaView* card = home->vextaView;
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->descLabel->text(), L("queue_hint"));
    EXPECT_TRUE(card->cancelArea->isHidden());

    // In Olaya, far from every airport: the card says so and nothing is reserved.
    ASSERT_TRUE(UserTaps::tap(card->titleLabel));
    ASSERT_TRUE(waitFor([&] { return banners.contains(L("not_in_airport_range")); }))
        << qPrintable(banners.join('|'));
    EXPECT_EQ(count("ReservePlace"), 0);

    // He drives the airport track into the RUH pickup zone.
    QFile file(TestEnvironment::sourceDir() + QStringLiteral("/resources/tracks/ruh-queue.gpx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QGeoCoordinate> track = GPXParserDelegate::parse(file.readAll());
    ASSERT_GE(track.size(), 2);
    for (const QGeoCoordinate& point : track)
        backend.deliver({ Location(point.latitude(), point.longitude()) });
    deliverFix(track.last());

    // Two simulated captains wait before him: he is third. He takes his place with a screen
    // reader this time: the card's press does what the tap on its text did.
    ASSERT_TRUE(AccessibleTree::pressName(card->window(), L("vexta_title")));
    ASSERT_TRUE(waitFor([&] { return card->queueNumber() == 3; }));
    EXPECT_EQ(lastBody("ReservePlace").value("AirportId").toInteger(), 1);
    EXPECT_EQ(card->queueNumberLabel->text(), QStringLiteral("3"));
    EXPECT_EQ(card->descLabel->text(), QStringLiteral("2 captains ahead of you"));
    EXPECT_FALSE(card->cancelArea->isHidden());

    // Quit and start again: the first started-trip check finds no trip and reads the place.
    relaunch();
    card = home->vextaView;
    ASSERT_TRUE(waitFor([&] { return card->queueNumber() == 3; }));
    EXPECT_FALSE(card->cancelArea->isHidden());
    deliverFix(track.last());

    // A minute on, one of them has left: the loop's read and his refresh say second.
    server.state().captains.shiftMs += DevCaptains::leaveEveryMs;
    const int reads = count("GetReservedPlace");
    pass(TripManager::tickMs);
    ASSERT_TRUE(waitFor([&] { return count("GetReservedPlace") > reads; }));
    ASSERT_TRUE(waitFor([&] { return card->queueNumber() == 2; }));
    // The count of captains ahead takes its plural form: one captain.
    EXPECT_EQ(card->descLabel->text(), Lplural(QStringLiteral("queue_number_hint_%d"), 1));
    EXPECT_EQ(card->descLabel->text(), QStringLiteral("1 captain ahead of you"));
    const int reserves = count("ReservePlace");
    ASSERT_TRUE(UserTaps::tapText(card, L("refresh")));
    ASSERT_TRUE(waitFor([&] { return count("ReservePlace") == reserves + 1; }));
    ASSERT_TRUE(waitFor([&] { return card->updateButton->isEnabled(); }));
    EXPECT_EQ(card->queueNumber(), 2);

    // Another minute: his turn.
    server.state().captains.shiftMs += DevCaptains::leaveEveryMs;
    ASSERT_TRUE(UserTaps::tapText(card, L("refresh")));
    ASSERT_TRUE(waitFor([&] { return card->queueNumber() == 1; }));
    EXPECT_EQ(card->descLabel->text(), L("get_ready_your_turn_now"));
    EXPECT_EQ(card->queueNumberLabel->text(), QStringLiteral("1"));

    // He leaves the queue, after confirming.
    ASSERT_TRUE(UserTaps::tapText(card, L("exit_vexta_button")));
    ASSERT_TRUE(
        waitFor([&] { return UserTaps::findByText(delegate->window, L("exit_vexta_title")); }));
    ASSERT_TRUE(UserTaps::tapText(delegate->window, L("confirm_exit")));
    ASSERT_TRUE(waitFor([&] { return count("RemoveReservedPlace") == 1; }));
    ASSERT_TRUE(waitFor([&] { return !card->queueNumber(); }));
    EXPECT_EQ(card->descLabel->text(), L("queue_hint"));
    EXPECT_TRUE(card->cancelArea->isHidden());
    EXPECT_TRUE(card->cancelButton->isEnabled());
    EXPECT_FALSE(server.state().captains.placeOf(2));
}

} // namespace
