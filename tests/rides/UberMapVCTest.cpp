/*
 * Plays whole rides on the real map screen, from either side, with its panel, popups, socket and a
 * DevServer behind it. The fixture's open() posts an offer, gives it to a captain, connects the
 * hub and has the Coordinator push the map; from then on changes come from server.rides() or from
 * taps on the panel. A finished ride leads from the map to the bill, from there to the rating, and
 * back to a navigation stack of one. Smaller tests build a panel on its own to check the distance
 * line and the captain's waiting time.
 */
#include "rides/UberMapVC.h"
#include "app/Coordinator.h"
#include "app/SocketManager.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/LocationBackend.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "rides/PassengerView.h"
#include "rides/RouteLine.h"
#include "rides/UberDriverPopupVC.h"
#include "rides/UberMapPresenter.h"
#include "rides/UberPassengerPopupVC.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/RideScreenFixture.h"
#include "trips/CancelTripPopupVC.h"
#include "trips/CaptainView.h"
#include "trips/PersonView.h"
#include "trips/RateDriverPopupVC.h"
#include "trips/TripBillPopupVC.h"
#include "trips/TripCarView.h"
#include "ui/TimerView.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextDocument>
#include <cmath>

namespace {

struct UberMapVCTest : RideScreenFixture {
    FakeLocationBackend backend;
    // The navigation stack decides how long the screen lives. A QPointer turns null when the
    // screen is destroyed, so the fixture never holds a dangling pointer after a ride has gone
    // back to the root.
    QPointer<UberMapVC> map;
    qint64 tripId = 0;

    void SetUp() override
    {
        RideScreenFixture::SetUp();
        LocationManagerHelper::shared().reset();
        backend.status = LocationBackend::authorizedWhenInUse;
    }
    void TearDown() override
    {
        LocationManagerHelper::shared().reset();
        RideScreenFixture::TearDown();
    }

    // The ride map opened the way the search opens it, on a ride the simulated captain
    // took (or that captain Fahad took, seen from his side).
    void open(bool captain)
    {
        // The offer has to be posted as the passenger, so that session comes first even for a
        // captain's ride; the captain's session replaces it before the window and the socket
        // start.
        storeSession(1, UserType::passenger);
        tripId = postOffer();
        if (captain) {
            ASSERT_TRUE(server.rides().assign(tripId, 2));
            storeSession(2, UserType::captain);
        } else {
            ASSERT_TRUE(server.rides().accept(tripId));
        }
        showWindow();
        SocketManager::shared().start();
        // Later steps change the ride on the server and expect the screen to follow over the hub,
        // so the connection must stand before the map opens.
        ASSERT_TRUE(waitFor([] {
            return SocketManager::shared().connectionState()
                == SocketManager::ConnectionState::connected;
        }));
        const QJsonObject raw = *server.state().trips.trip(tripId);
        Coordinator::openUberMap(
            TripDetailsCodableModel::fromJson(captain ? raw : DevTrips::passengerView(raw, 1))
                .value(),
            captain, navigation);
        settle();
        map = qobject_cast<UberMapVC*>(navigation->topViewController());
        ASSERT_TRUE(map);
        settle();
    }

    void hub(qint64 status)
    {
        const QJsonObject trip = *server.state().trips.trip(tripId);
        const auto update = UpdateTripForHub::fromJson(QJsonObject { { "TripId", tripId },
            { "TripStatusId", status }, { "IsDriverArrived", trip.value("IsDriverArrived") },
            { "ArrivedDate", trip.value("ArrivedDate") },
            { "TripCostCalculatorResponse", trip.value("TripCostCalculatorResponse") } });
        map->presenter->handleTripUpdate(*update);
        settle();
    }

    // Needs the bill already on screen. It moves from the bill to the rating popup, submits the
    // rating as the popup holds it, and ends when the map has left the stack.
    void rateFiveStars()
    {
        auto* bill = qobject_cast<TripBillPopupVC*>(map->presentedViewController());
        ASSERT_TRUE(bill);
        bill->rate();
        settle();
        auto* rating = qobject_cast<RateDriverPopupVC*>(map->presentedViewController());
        ASSERT_TRUE(rating);
        rating->submitRating();
        ASSERT_TRUE(waitFor([&] { return navigation->viewControllers().size() == 1; }));
    }
};

TEST(UberMapBearing, FollowsTheFlatPlane)
{
    const QGeoCoordinate from(24.70, 46.70);
    // The tolerance of 1e-9 is what tells a flat plane from a globe: a great circle to the point
    // 0.01 degrees east would start at about 89.998 degrees and not 90. West has to come out as
    // 270, not -90, and two equal points give 0.
    const struct {
        QGeoCoordinate to;
        double degrees;
    } rows[] = {
        { { 24.71, 46.70 }, 0 },
        { { 24.70, 46.71 }, 90 },
        { { 24.69, 46.70 }, 180 },
        { { 24.70, 46.69 }, 270 },
        { { 24.70, 46.70 }, 0 },
    };
    for (const auto& row : rows)
        EXPECT_NEAR(UberMapVC::bearing(from, row.to), row.degrees, 1e-9);
}

TEST_F(UberMapVCTest, ThePassengerFollowsTheCaptainToTheBillAndRatesHim)
{
    open(false);
    EXPECT_EQ(map->title(), L(QStringLiteral("driver_on_the_way_to_you")));
    ASSERT_TRUE(map->popupVC);
    UberDriverPopupVC* panel = map->popupVC;
    PersonView* person = panel->driverView->personView;
    EXPECT_EQ(person->totalRateLabel->text(), QStringLiteral("4.8"));
    EXPECT_EQ(person->tripsCountLabel->text(), Lplural(QStringLiteral("%d_trips"), 132));
    EXPECT_EQ(panel->driverCarView->carNameLabel->text(), QStringLiteral("Economy"));
    EXPECT_EQ(panel->driverCarView->carTypeAndPlateNumberLabel->accessibleName(),
        QStringLiteral("Sonata Silver - KSA 3318"));
    EXPECT_FALSE(panel->cancelButton->isHidden());

    // The first position: the car at zoom 17, the route, one fit to both ends.
    ASSERT_TRUE(
        waitFor([&] { return map->sourceMarker && map->oldPolyLine && map->destinationMarker; }));
    settle();
    EXPECT_TRUE(map->isBoundDestinationMarkersToMap);
    EXPECT_DOUBLE_EQ(map->oldPolyLine->strokeWidth(), 2);
    ASSERT_TRUE(
        waitFor([&] { return panel->distanceAndTimeLabel->text().contains(QStringLiteral("2")); }));
    // The title is kept to show that a later position moves and turns the same marker without
    // renaming it.
    const QString title = map->sourceMarker->title;
    server.rides().step(tripId);
    settle();
    // Half a turn may be written as 180 or -180, so the wait looks at the size alone. Below, -180
    // + 360 gives 180 and 180 + 360 gives 540, which fmod also brings to 180.
    ASSERT_TRUE(waitFor([&] { return std::abs(map->sourceMarker->rotation()) == 180; }));
    // South, whichever way the marker writes half a turn.
    EXPECT_DOUBLE_EQ(std::fmod(map->sourceMarker->rotation() + 360.0, 360.0), 180);
    EXPECT_EQ(map->sourceMarker->title, title);

    // The simulated captain's changes arrive over the hub.
    server.rides().arrive(tripId);
    ASSERT_TRUE(waitFor([&] { return map->title() == L(QStringLiteral("driver_arrived")); }));
    server.rides().start(tripId);
    ASSERT_TRUE(waitFor(
        [&] { return map->title() == L(QStringLiteral("driver_on_the_way_to_destination")); }));
    // The passenger can cancel until the trip starts; from then on the button is gone.
    EXPECT_TRUE(panel->cancelButton->isHidden());
    server.rides().finish(tripId);
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<TripBillPopupVC*>(map->presentedViewController()); }));
    auto* bill = qobject_cast<TripBillPopupVC*>(map->presentedViewController());
    EXPECT_FALSE(bill->tripBill.isEmpty());
    EXPECT_EQ(bill->rateButton->text(), L(QStringLiteral("rate_driver_button_title")));
    rateFiveStars();
    EXPECT_EQ(requestCount(QStringLiteral("/api/RateADriver")), 1);
}

TEST_F(UberMapVCTest, TheDistanceLinePutsKilometresFirstInBothLanguages)
{
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        QGuiApplication::setLayoutDirection(direction);
        UberDriverPopupVC panel;
        panel.view();
        // The minutes are rounded for display, so 6.98 has to appear as 7, in Arabic digits when
        // the layout runs from right to left.
        panel.showDistanceAndTime(0, 3, 6.98);
        const QString expected
            = direction == Qt::LeftToRight ? QStringLiteral("3") : QStringLiteral("٣");
        QTextDocument rich;
        // The label holds rich text. Reading it as plain text keeps digits in the markup from
        // being taken for the distance or the time.
        rich.setHtml(panel.distanceAndTimeLabel->text());
        const QString text = rich.toPlainText();
        EXPECT_GE(text.indexOf(expected), 0);
        // This compares places in the string, not on the screen, so kilometres come first in
        // reading order for both directions.
        EXPECT_LT(text.indexOf(expected), text.indexOf(direction == Qt::LeftToRight ? "7" : "٧"));
        // A route for status 2 must leave the line as it was: 9 and 9 would replace 3 and 7 if it
        // did not.
        panel.showDistanceAndTime(2, 9, 9);
        rich.setHtml(panel.distanceAndTimeLabel->text());
        EXPECT_EQ(rich.toPlainText(), text);
    }
}

TEST_F(UberMapVCTest, TheCaptainArrivesWaitsStartsFinishesAndRatesThePassenger)
{
    open(true);
    ASSERT_TRUE(map->passengerPopupVC);
    UberPassengerPopupVC* panel = map->passengerPopupVC;
    EXPECT_EQ(panel->passengerView->passengerNameLabel->text(), QStringLiteral("Sara Al-Harbi"));
    // One button carries the captain through the ride, with its text naming the next step:
    // arrived, start, finish.
    EXPECT_EQ(
        panel->startOrFinishOrArrivedTripButton->text(), L(QStringLiteral("arrived_to_pickup")));
    EXPECT_TRUE(panel->cancelButton->isHidden());

    // Arriving and finishing both need a known fix; without it the taps below would end in an
    // error and no request.
    LocationManagerHelper::shared().lastKnownLocation = Location(24.6951, 46.6851);
    ASSERT_TRUE(UserTaps::tap(panel->startOrFinishOrArrivedTripButton));
    ASSERT_TRUE(
        waitFor([&] { return requestCount(QStringLiteral("/api/ArrivedToPickUpPoint")) == 1; }));
    ASSERT_TRUE(waitFor([&] {
        return panel->startOrFinishOrArrivedTripButton->text()
            == L(QStringLiteral("start_trip_button"));
    }));

    // Just arrived with a five-minute wait: cancel shown but dimmed.
    EXPECT_FALSE(panel->cancelButton->isHidden());
    EXPECT_FALSE(panel->cancelButton->isEnabled());
    EXPECT_FALSE(panel->timerView->isHidden());

    ASSERT_TRUE(UserTaps::tap(panel->startOrFinishOrArrivedTripButton));
    ASSERT_TRUE(waitFor([&] {
        return panel->startOrFinishOrArrivedTripButton->text()
            == L(QStringLiteral("finish_trip_button"));
    }));
    EXPECT_TRUE(panel->cancelButton->isHidden());
    // Status 9 changes nothing; a tap on 3 after 2 keeps the title.
    panel->configureForStatus(9, false, std::nullopt);
    // The call passed false for the arrival, yet the flag stays true, so an unknown status is
    // dropped before its other arguments are used.
    EXPECT_TRUE(panel->isArrivedToLocation);
    ASSERT_TRUE(UserTaps::tap(panel->startOrFinishOrArrivedTripButton));
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<TripBillPopupVC*>(map->presentedViewController()); }));
    // The finished ride gives the button no new text, so it still reads finish while the bill is
    // up.
    EXPECT_EQ(
        panel->startOrFinishOrArrivedTripButton->text(), L(QStringLiteral("finish_trip_button")));
    rateFiveStars();
    EXPECT_EQ(requestCount(QStringLiteral("/api/RateAPassenger")), 1);
}

TEST_F(UberMapVCTest, TheCaptainsCancelWaitsForTheEndOfTheWait)
{
    // Two minutes ago, give or take the half second the check itself may take.
    const QDateTime arrived = QDateTime::currentDateTime().addMSecs(-119500);
    // The wait in minutes and whether the captain may cancel straight away. With 5 minutes, 2 of
    // them gone, he may not; with no wait set, or a wait of 0, there is nothing to sit out.
    const struct {
        std::optional<int> wait;
        bool usableAtOnce;
    } rows[] = { { 5, false }, { 0, true }, { std::nullopt, true } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.wait.value_or(-1));
        // The panel takes its waiting time from the metadata, so this is set before the panel is
        // built.
        setMetadata(50, 2, row.wait);
        UberPassengerPopupVC panel;
        panel.view();
        panel.startWaitTimer(arrived);
        panel.configureForStatus(1, true, arrived);
        EXPECT_EQ(
            panel.startOrFinishOrArrivedTripButton->text(), L(QStringLiteral("start_trip_button")));
        EXPECT_FALSE(panel.cancelButton->isHidden());
        EXPECT_EQ(panel.cancelButton->isEnabled(), row.usableAtOnce);
        if (row.usableAtOnce)
            continue;
        // The wait is 300 s, of which 119.5 s are over, leaving 180.5 s. That reads 03:00 for the
        // next half second.
        EXPECT_EQ(panel.timerView->timerLabel()->text(), QStringLiteral("03:00"));
        EXPECT_DOUBLE_EQ(panel.cancelAlpha(), 0.5);
        // 181 s is just more than the 180.5 s left, so the countdown ends within this step: the
        // clock stops at zero and hides, and cancel becomes usable at full strength.
        clock.advance(181000);
        EXPECT_EQ(panel.timerView->timerLabel()->text(), QStringLiteral("00:00"));
        EXPECT_TRUE(panel.cancelButton->isEnabled());
        EXPECT_DOUBLE_EQ(panel.cancelAlpha(), 1);
        EXPECT_TRUE(panel.timerView->isHidden());
    }
    // A track button with tag 1 asks for the pickup, another for the destination.
    UberPassengerPopupVC panel;
    ASSERT_TRUE(showOnScreen(panel.view()));
    panel.view();
    QList<bool> asked;
    panel.onTrackTripOnMapTapped = [&](bool pickup) { asked << pickup; };
    ASSERT_TRUE(UserTaps::tap(panel.trackPickupButton));
    ASSERT_TRUE(UserTaps::tap(panel.trackDestinationButton));
    EXPECT_EQ(asked, QList<bool>({ true, false }));
}

TEST_F(UberMapVCTest, ThePassengersCancelGoesThroughBothPopups)
{
    open(false);
    UberDriverPopupVC* panel = map->popupVC;
    ASSERT_TRUE(UserTaps::tap(panel->cancelButton));
    settle();
    // The confirmation is presented by the panel, not by the map, so looking for it on the map
    // would find nothing.
    auto* confirm = qobject_cast<CancelTripPopupVC*>(panel->presentedViewController());
    ASSERT_TRUE(confirm);
    // Choosing a reason is enough to send the cancel; the screen leaves once the server has
    // agreed.
    confirm->didSelectReason(2);
    ASSERT_TRUE(waitFor([&] { return navigation->viewControllers().size() == 1; }));
    EXPECT_EQ(
        lastQuery(QStringLiteral("/api/CancelReservation")).queryItemValue("CancelReasonId"), "2");
}

TEST_F(UberMapVCTest, TheBillLeavesOnAnOutsideTapAndStaysWithoutAPersonToRate)
{
    open(false);
    // Shown without rows and without a finished ride, as this test is about how the bill is left
    // and not what it lists.
    map->showBill({});
    settle();
    auto* bill = qobject_cast<TripBillPopupVC*>(map->presentedViewController());
    ASSERT_TRUE(bill);
    // A press near the corner at (5, 5) falls outside the bill's sheet. It is sent to the popup
    // itself, which has to notice that nothing inside was hit.
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bill, &outside);
    ASSERT_TRUE(waitFor([&] { return navigation->viewControllers().size() == 1; }));

    open(false);
    // These three are the places a person to rate could come from, so all of them are emptied to
    // leave nobody.
    map->presenter->tripDetails->driver.reset();
    map->presenter->tripDetails->passengerReservation.reset();
    map->presenter->tripDetails->reservationForDrivers.reset();
    map->showBill({});
    settle();
    // With nobody to rate, the button closes the bill and opens no rating popup. Unlike the
    // outside tap, it leaves the map on top of the stack.
    qobject_cast<TripBillPopupVC*>(map->presentedViewController())->rate();
    settle();
    EXPECT_FALSE(map->presentedViewController());
    EXPECT_EQ(navigation->topViewController(), map.data());
}

} // namespace
