/*
 * Follows a tour booking from the guide's details through the pickup point to the date step, the
 * request, the popup and the way home. Screens are opened through Coordinator or pushed directly,
 * acted on by taps or by calls to their methods, and judged by the requests the server recorded,
 * the banners shown and the navigation stack. Some tests use the presenters without a screen to
 * check the start-time rule and the parameters. The date step's tests run in a set time zone at a
 * set time, because the app sends the start in UTC.
 */
#include "tests/tourism/TourismTestSupport.h"

#include "app/Coordinator.h"
#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "platform/ProductAnalytics.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "tourism/AddTourReservationVC.h"
#include "tourism/TourDateTimeSeatVC.h"
#include "tourism/TourGuideDetailsVC.h"
#include "tourism/core/AddTourReservationPresenter.h"
#include "tourism/core/TourDateTimeSeatPresenter.h"
#include "trips/TripCarView.h"
#include "trips/TripProgramView.h"
#include "ui/DonePopupVC.h"
#include "ui/ReadMoreLabel.h"
#include "ui/TimePickerView.h"

#include "tests/support/TimeZoneGuard.h"
#include "tests/support/UserTaps.h"
#include "ui/DatePicker.h"
#include <QCalendarWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <ctime>

namespace {

// Only the two ids are set, so whatever else a screen shows about the guide has to come from the
// server's reply.
TourGuideModel guide(std::optional<qint64> id, std::optional<qint64> userId)
{
    TourGuideModel g;
    g.id = id;
    g.userId = userId;
    return g;
}

AreaModel area(std::optional<qint64> id)
{
    AreaModel a;
    a.id = id;
    return a;
}

struct TourBookingTest : TourismTest {
    // Opens the screen by the app's own route. The result is null when another kind of screen is
    // on top.
    TourGuideDetailsVC* details(const TourGuideModel& g, const AreaModel& a)
    {
        Coordinator::openTourGuideDetails(g, a, nav);
        settle();
        return top<TourGuideDetailsVC>();
    }
    // A body that is not a JSON object gives an empty object, so the comparisons fail instead of
    // crashing.
    static QJsonObject bodyOf(const DevRequest& request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }
};

// The booking step's clock and time zone: Riyadh (UTC+3), 31 Dec 2026 08:00 local.
struct TourDateTimeTest : TourBookingTest {
    const TimeZoneGuard zone { "Asia/Riyadh" }; // set before SetUp, put back after TearDown
    // The base class goes first, so that the time set here is the one the test runs with.
    void SetUp() override
    {
        TourBookingTest::SetUp();
        // The time has no zone of its own and is read as local, so 08:00 here is 05:00 UTC.
        clock.setCurrentDateTime(QDateTime(QDate(2026, 12, 31), QTime(8, 0)));
    }
    // What the pickup step hands to the date step. StartFrom is present though empty, as when a
    // place was chosen without a caption.
    QVariantMap pickup() const
    {
        return { { "FromLatitude", 24.7 }, { "FromLongitude", 46.6 }, { "StartFrom", "" },
            { "TourismExpertUserId", 70 }, { "SeatCount", 1 },
            { "TourismRoutes", QVariantList { 201, 202 } } };
    }
    TourDateTimeSeatVC* open()
    {
        Coordinator::openTourDateTimeSeat(pickup(), nav);
        settle();
        return top<TourDateTimeSeatVC>();
    }
};

} // namespace

TEST_F(TourBookingTest, DetailsLoadForTheGuideAndArea)
{
    TourGuideDetailsVC* screen = details(guide(7, 70), area(2));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetTourismExpertDetails")));
    // Id is the guide's own id, 7, not the user id, 70; the booking later uses the other one.
    EXPECT_EQ(
        server.requestsTo("/api/GetTourismExpertDetails").first().query, "Id=7&TouristAreaId=2");
    // A recorded request does not mean that its reply has been applied, so the places are waited
    // for separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->tripProgramView->places.size() == 3; }, 3000));
    EXPECT_EQ(screen->guideNameLabel->text(), QStringLiteral("Khalid Al-Otaibi"));
    // The header keeps the bio as written, its leading blank lines included.
    EXPECT_TRUE(screen->guideAboutLabel->originalText->startsWith(QStringLiteral("\n\n")));
    EXPECT_EQ(screen->tripCarView->carTypeAndPlateNumberLabel->accessibleName(),
        QStringLiteral("Land Cruiser White - ABC 1234"));

    // Rows 3 then 1: the request holds them in the order the table reports its selection.
    QTableWidget* table = screen->tripProgramView->tableView;
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 3; }));
    ASSERT_EQ(table->rowCount(), 3);
    // Both rows have to stay selected, which needs a table that allows several: with single
    // selection the second call would replace the first. Rows 2 and 0 stand for the places 203 and
    // 201 checked below.
    table->selectRow(2);
    table->selectRow(0);
    ASSERT_TRUE(UserTaps::tap(screen->reserveButton));
    settle();
    // Null when the picker already covers the pickup step; the stack is then searched for it.
    auto* pickup = top<AddTourReservationVC>();
    if (!pickup) {
        // The picker opens over the pickup step by itself.
        const QList<ViewController*> stack = nav->viewControllers();
        for (ViewController* c : stack)
            if (auto* p = qobject_cast<AddTourReservationVC*>(c))
                pickup = p;
    }
    ASSERT_TRUE(pickup);
    // Has to stop the test on a wrong size, because at(0) and at(1) below need two entries.
    ASSERT_EQ(pickup->tourGuideRequest->tours.size(), 2);
    EXPECT_EQ(pickup->tourGuideRequest->tours.at(0).id, 203);
    EXPECT_EQ(pickup->tourGuideRequest->tours.at(1).id, 201);
    // The booking names the guide by user id, 70, not by the id 7 that the details were loaded
    // with.
    EXPECT_EQ(pickup->tourGuideRequest->tourismExpertId, 70);
}

TEST_F(TourBookingTest, DetailsWithoutIdsPlacesOrCar)
{
    details(guide(std::nullopt, 70), area(2));
    // The count of zero is worth something only after the server is idle, since a request still on
    // its way would be missed.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("GetTourismExpertDetails")), 0);
    nav->popViewController(false);

    // Guide 10's details list no places.
    TourGuideDetailsVC* screen = details(guide(10, 73), area(3));
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetTourismExpertDetails")));
    // The name appears once the reply has been applied. Without this wait, zero rows could simply
    // mean that the table was read too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->guideNameLabel->text().isEmpty(); }, 3000));
    EXPECT_EQ(screen->tripProgramView->tableView->rowCount(), 0);
    // Removes an earlier banner, so that the wait below can be met only by the one the tap brings
    // up.
    BannerQueue::shared().clear();
    ASSERT_TRUE(UserTaps::tap(screen->reserveButton));
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerBody(), L("choose_at_least_one_place"));
    EXPECT_EQ(nav->topViewController(), screen);
    nav->popViewController(false);

    // Guide 9 works in Riyadh only: the failure says so.
    BannerQueue::shared().clear();
    TourGuideDetailsVC* outside = details(guide(9, 72), area(2));
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerBody(), CustomAPIError(CustomAPIError::tourismExpertNotAvailable).message());
    EXPECT_EQ(nav->topViewController(), outside);
    nav->popViewController(false);

    // In Riyadh he has no car: the car view stays as laid out.
    TourGuideDetailsVC* carless = details(guide(9, 72), area(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !carless->guideNameLabel->text().isEmpty(); }, 3000));
    // A car view that was never filled gives the expected texts, so the test does not repeat the
    // layout's wording.
    const TripCarView laidOut;
    EXPECT_EQ(carless->tripCarView->carNameLabel->text(), laidOut.carNameLabel->text());
    EXPECT_EQ(carless->tripCarView->carTypeAndPlateNumberLabel->text(),
        laidOut.carTypeAndPlateNumberLabel->text());
    // An invalid property means that none was set: no picture was requested for the missing car.
    EXPECT_FALSE(carless->tripCarView->carImageView->property("imageUrl").isValid());
}

TEST_F(TourBookingTest, PickupPointBuildsTheParameters)
{
    auto request = std::make_shared<TourTripRequest>();
    request->tourismExpertId = 70;
    TourismRouteModel withId;
    withId.id = 201;
    // The middle route has no id and the outer two share one. The parameters below hold 201 twice:
    // a route without an id is left out, a repeated one stays.
    request->tours = { withId, TourismRouteModel(), withId };
    auto* screen = push(new AddTourReservationVC(request, Qt::white));
    // The picker opened by itself, once.
    EXPECT_NE(nav->topViewController(), screen);
    // Closes the picker. The screen must then stay on top, which shows that coming back to it does
    // not open the picker again.
    nav->popViewController(false);
    settle();
    EXPECT_EQ(nav->topViewController(), screen);

    BannerQueue::shared().clear();
    // With no place chosen, submitting leads to a message and not to the next step.
    screen->submit();
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerBody(), L("pickup_point"));

    screen->didChooseLocation(
        Location(24.70, 46.60), LocationType::pickup, QStringLiteral("Olaya"));
    // A second pickup replaces the first: one marker remains, moved to the new position, and the
    // missing caption clears "Olaya" from the field.
    screen->didChooseLocation(Location(24.71, 46.61), LocationType::pickup, QString());
    // A drop-off is not for this step; the marker checks below show that it neither adds a marker
    // nor moves the pickup.
    screen->didChooseLocation(
        Location(21.5, 39.1), LocationType::dropOff, QStringLiteral("Jeddah"));
    EXPECT_EQ(screen->mapView->markers().size(), 1);
    EXPECT_EQ(screen->mapView->markers().first()->position(), QGeoCoordinate(24.71, 46.61));
    EXPECT_EQ(screen->sourceLocationTextField->text(), QString());
    const std::optional<QVariantMap> parameters = screen->presenter->parameters();
    ASSERT_TRUE(parameters);
    EXPECT_EQ(parameters->value("StartFrom"), QString());
    EXPECT_EQ(parameters->value("TourismExpertUserId"), 70);
    EXPECT_EQ(parameters->value("SeatCount"), 1);
    EXPECT_EQ(parameters->value("TourismRoutes"), (QVariantList { 201, 201 }));
    screen->submit();
    settle();
    EXPECT_TRUE(top<TourDateTimeSeatVC>());

    // Without the guide's account nothing opens.
    auto anonymous = std::make_shared<TourTripRequest>();
    AddTourReservationPresenter presenter(nullptr, anonymous);
    // The place is set, so a missing pickup point cannot be the reason why the parameters come
    // back empty.
    presenter.fromPlaceMark = Location(24.7, 46.6);
    EXPECT_FALSE(presenter.parameters());
}

// Runs the presenter without a screen through start times around the one-hour rule, then through
// Arabic, a missing date and the coupon rules. A start that breaks the rule leaves startDateTime
// empty, and reserveTour then sends nothing.
TEST_F(TourDateTimeTest, StartRuleAndParameters)
{
    struct Case {
        const char* name;
        QTime time;
        TripPaymentTypes payment;
        std::optional<QString> coupon;
        // Says both whether the start is accepted and whether a request goes out.
        bool sends;
    };
    // The clock stands at 08:00. 08:59:59 is 3,599 seconds ahead and is refused, while 09:00,
    // exactly 3,600 seconds ahead, is accepted, so the limit itself is allowed.
    const QList<Case> cases {
        { "3599 s ahead", QTime(8, 59, 59), TripPaymentTypes::cash, std::nullopt, false },
        { "10:00 by wallet", QTime(10, 0), TripPaymentTypes::wallet, std::nullopt, true },
        { "an hour ahead with a coupon", QTime(9, 0), TripPaymentTypes::cash, "TAVRO10", true },
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since the checks in the loop share their lines.
        SCOPED_TRACE(c.name);
        TourDateTimeSeatPresenter presenter(pickup());
        presenter.startDate = QDate(2026, 12, 31);
        presenter.setStartTime(c.time);
        EXPECT_EQ(presenter.startDateTime.has_value(), c.sends);
        presenter.paymentMethod = c.payment;
        if (c.coupon) {
            CouponModel coupon;
            coupon.coupon = c.coupon;
            presenter.setCoupon(coupon);
        }
        presenter.seatsCount = 1;
        // The server keeps the requests of earlier cases, so each case compares with the count at
        // its own start.
        const int before = requestCount(QStringLiteral("AddTourismReservation"));
        presenter.reserveTour();
        if (!c.sends) {
            // Waits until nothing is on its way, so that an unchanged count really means no
            // request.
            ASSERT_TRUE(server.waitIdle());
            EXPECT_EQ(requestCount(QStringLiteral("AddTourismReservation")), before);
            continue;
        }
        ASSERT_TRUE(waitForRequests(QStringLiteral("AddTourismReservation"), before + 1));
        const QJsonObject body = bodyOf(server.requestsTo("/api/AddTourismReservation").last());
        // Riyadh is three hours ahead of UTC: 10:00 becomes 07:00 and 09:00 becomes 06:00.
        const QString expected
            = c.time == QTime(10, 0) ? "2026-12-31T07:00:00" : "2026-12-31T06:00:00";
        EXPECT_EQ(body.value("StartDate").toString(), expected);
        // The server gets a yes or no here: true for cash, false for the wallet.
        EXPECT_EQ(body.value("PaymentType").toBool(), c.payment == TripPaymentTypes::cash);
        EXPECT_EQ(body.contains("Coupon"), c.coupon.has_value());
        // The booking sends the start as StartDate; StartDateTime is the name used in the
        // analytics event.
        EXPECT_FALSE(body.contains("StartDateTime"));
    }
    // Arabic layout sends the same UTC text.
    setLanguage(true);
    TourDateTimeSeatPresenter arabic(pickup());
    arabic.startDate = QDate(2026, 12, 31);
    arabic.setStartTime(QTime(10, 0));
    const int sentBefore = requestCount(QStringLiteral("AddTourismReservation"));
    arabic.reserveTour();
    ASSERT_TRUE(waitForRequests(QStringLiteral("AddTourismReservation"), sentBefore + 1));
    EXPECT_EQ(arabic.parameters().value("StartDate"), QStringLiteral("2026-12-31T07:00:00"));
    // Back to the first language, so that the remaining checks do not run in Arabic.
    setLanguage(false);

    // No date: nothing is sent.
    TourDateTimeSeatPresenter undated(pickup());
    undated.setStartTime(QTime(10, 0));
    // A time alone makes no start, although 10:00 would pass the rule on the right day.
    EXPECT_FALSE(undated.startDateTime);
    const int before = requestCount(QStringLiteral("AddTourismReservation"));
    undated.reserveTour();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("AddTourismReservation")), before);

    // The same code keeps the held coupon.
    TourDateTimeSeatPresenter coupons(pickup());
    CouponModel held;
    held.coupon = QStringLiteral("TAVRO10");
    held.couponValue = 10;
    coupons.setCoupon(held);
    // Same code but no value. The 10 found afterwards can come only from the coupon held before,
    // so the second call did not replace it.
    CouponModel again;
    again.coupon = QStringLiteral("TAVRO10");
    coupons.setCoupon(again);
    EXPECT_EQ(coupons.coupon->couponValue, 10);
    // An empty optional is how a held coupon is removed.
    coupons.setCoupon(std::nullopt);
    EXPECT_FALSE(coupons.coupon);
}

// Books a tour through the screen and checks the request, the popup, the two analytics events and
// the stored trip, then leaves by the popup's done action.
TEST_F(TourDateTimeTest, BookingShowsThePopupAndLeadsHome)
{
    // The analytics instance is shared by the whole process, so events queued by earlier tests
    // would mix with these. It is reset again after the events are read.
    ProductAnalytics::mainInstance().reset();
    ProductAnalytics::mainInstance().initialize(
        QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
    TourDateTimeSeatVC* screen = open();
    ASSERT_TRUE(screen);
    // Years after the set clock, so the one-hour rule plays no part here.
    screen->datePickerView->setSelectedDate(QDate(2030, 1, 1));
    screen->timePickerView->timePicker()->setTime(QTime(10, 0));
    ASSERT_TRUE(UserTaps::tap(screen->submitButton));
    ASSERT_TRUE(waitForRequests(QStringLiteral("AddTourismReservation")));
    const QJsonObject body = bodyOf(server.requestsTo("/api/AddTourismReservation").first());
    // The whole object is compared, so an extra field fails the test as well as a missing one.
    // 10:00 in Riyadh is 07:00 UTC, and PaymentType is true because cash applies when the user
    // picks nothing.
    const QJsonObject expected = QJsonDocument::fromJson(R"({"FromLatitude": 24.7,
        "FromLongitude": 46.6, "StartFrom": "", "TourismExpertUserId": 70, "SeatCount": 1,
        "TourismRoutes": [201, 202], "StartDate": "2030-01-01T07:00:00", "PaymentType": true})")
                                     .object();
    EXPECT_EQ(body, expected);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return qobject_cast<DonePopupVC*>(screen->presentedViewController()); }, 3000));
    QStringList names;
    for (const auto& event : ProductAnalytics::mainInstance().queuedEvents()) {
        names.append(event.name);
        if (event.name == "Ride_Search_Initiated") {
            EXPECT_EQ(event.properties.value("StartDateTime"), "2030-01-01T07:00:00");
            EXPECT_EQ(event.properties.value("FromCaption"), "");
            EXPECT_TRUE(event.properties.contains("TripType"));
            // The number without its 966 country code.
            EXPECT_EQ(event.properties.value("PhoneNumber"), "501234567");
        }
    }
    EXPECT_TRUE(names.contains("Ride_Search_Initiated"));
    EXPECT_TRUE(names.contains("Ride_Booked"));
    ProductAnalytics::mainInstance().reset();
    // The booked tour is the one tourism trip of the guide's in the store.
    std::optional<QJsonObject> trip;
    for (const QJsonObject& t : server.state().trips.all()) {
        // Type 4 together with the guide's user id 70 picks out the booking among the stored
        // trips.
        if (t.value("TripTypeId") == 4 && t.value("TourismExpert").toObject().value("UserId") == 70)
            trip = t;
    }
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->value("TripTypeId"), 4);
    EXPECT_EQ(trip->value("TourismExpert").toObject().value("UserId"), 70);

    int refreshes = 0;
    QObject observer;
    // Added after the booking, so that the count covers just what the done action posts.
    NotificationCenter::shared().addObserver(&observer,
        AppNotificationNames::refreshReservationsForPassengerNotification,
        [&](const Notification&) { ++refreshes; });
    // Called directly, in place of a tap on the popup's button.
    screen->didTapDoneButton(DoneTypes::tour_guide_trip_created_done);
    settle();
    EXPECT_EQ(refreshes, 1);
    // One screen left means that the pickup and date steps are gone and the root is showing.
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

// Submits the same form twice, first against a scripted error and then against a reply without a
// trip, to show that the user's choices outlive a failure.
TEST_F(TourDateTimeTest, FailureKeepsTheChoicesAndTheKeys)
{
    ProductAnalytics::mainInstance().reset();
    ProductAnalytics::mainInstance().initialize(
        QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
    TourDateTimeSeatVC* screen = open();
    ASSERT_TRUE(screen);
    screen->datePickerView->setSelectedDate(QDate(2030, 1, 2));
    screen->timePickerView->timePicker()->setTime(QTime(11, 30));
    // The wallet is chosen because cash is the default: if the failure reset the form, the second
    // body would say true.
    screen->showPaymentType(TripPaymentTypes::wallet);
    // Scripts the reply to the next request for this route; it has to be in place before the tap.
    server.scriptNext(QStringLiteral("AddTourismReservation"),
        DevApi::error(400, 25, QStringLiteral("you_can_not_tour_twice")));
    BannerQueue::shared().clear();
    ASSERT_TRUE(UserTaps::tap(screen->submitButton));
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerBody(), CustomAPIError(CustomAPIError::alreadyBookedTrip).message());
    EXPECT_FALSE(screen->presentedViewController());
    server.scriptNext(QStringLiteral("AddTourismReservation"), DevApi::model(QJsonValue()));
    BannerQueue::shared().clear(); // the banner goes before the next tap
    ASSERT_TRUE(UserTaps::tap(screen->submitButton));
    ASSERT_TRUE(waitForRequests(QStringLiteral("AddTourismReservation"), 2));
    const QList<DevRequest> sent = server.requestsTo("/api/AddTourismReservation");
    // Equal bodies show that date, time and payment all survived the failed attempt.
    EXPECT_EQ(bodyOf(sent.at(0)), bodyOf(sent.at(1)));
    EXPECT_EQ(bodyOf(sent.at(1)).value("PaymentType"), false);
    // A 200 without a trip still shows the popup, and books nothing for the analytics.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return qobject_cast<DonePopupVC*>(screen->presentedViewController()); }, 3000));
    QStringList names;
    for (const auto& event : ProductAnalytics::mainInstance().queuedEvents())
        names.append(event.name);
    // The search event is recorded for both attempts, but the booking event needs a trip in the
    // reply, and neither reply had one.
    EXPECT_EQ(names.count("Ride_Search_Initiated"), 2);
    EXPECT_FALSE(names.contains("Ride_Booked"));
    ProductAnalytics::mainInstance().reset();
}
