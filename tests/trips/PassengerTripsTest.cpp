// The paged trip lists against the local server: routes per kind, paging, empty and
// failed pages, refresh, the row cells and what a tap opens.
#include "app/PendingScreen.h"
#include "app/Screens.h"
#include "home/SectionCollectionViewCell.h"
#include "home/TopSectionsVC.h"
#include "tests/support/TimeZoneGuard.h"
#include "tests/support/UserTaps.h"
#include "tests/trips/TripScreenSupport.h"
#include "trips/MyRidesCollectionViewCell.h"
#include "trips/PassengerTripTableViewCell.h"
#include "trips/PassengerTripsTabsVC.h"
#include "trips/PassengerTripsVC.h"
#include "trips/TripDetailsVC.h"
#include "trips/TripsScreens.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/BannerQueue.h"
#include "ui/ImageView.h"
#include "ui/ListBackground.h"
#include "ui/MessageBannerView.h"
#include "ui/PagerVC.h"
#include "ui/RefreshControl.h"
#include "ui/SectionType.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTableView>
#include <QTest>

namespace {

struct PassengerTrips : TripScreenTest {
    Screens::Prebook savedPrebook = Screens::prebook;
    Screens::Trips savedTrips = Screens::trips;

    void SetUp() override
    {
        TripScreenTest::SetUp();
        TripsScreens::install();
        // The prebooked details come from a later feature: a stand-in names the trip.
        Screens::prebook.prebookingTripDetails = [](qint64 tripId) {
            return new PendingScreen(QStringLiteral("prebooked %1").arg(tripId), Qt::white);
        };
    }
    void TearDown() override
    {
        Screens::prebook = savedPrebook;
        Screens::trips = savedTrips;
        TripScreenTest::TearDown();
    }

    // A list screen pushed and its first page settled.
    PassengerTripsVC* open(int user, UserType type, bool current, const TripTypesApis& kind)
    {
        // The session is stored before the screen exists, so its first request already goes out as
        // this user. Waiting for the appearance comes before waiting for the page, because the
        // presenter also counts as settled when it has not started loading yet.
        storeSession(user, type);
        auto* list = new PassengerTripsVC(current, kind);
        nav->pushViewController(list, false);
        EXPECT_TRUE(waitFor([&] { return list->isAppeared(); }));
        EXPECT_TRUE(settled(list));
        return list;
    }
    // True as soon as no page is running, whether the last one succeeded, failed or never began.
    // After an action that should send a request, wait for the request to show in sent() first,
    // then for this.
    static bool settled(PassengerTripsVC* list)
    {
        return waitFor([&] { return !list->presenter->isLoadMore; });
    }
    // Null both when the list has no background and when the background is some other view, so a
    // false check means no message or failure is on show.
    static ApiErrorBackgroundView* emptyState(PassengerTripsVC* list)
    {
        return qobject_cast<ApiErrorBackgroundView*>(
            ListBackground::backgroundView(list->tableView));
    }
    // Ids count up from firstId: rows(4, 900) gives 900 to 903. Tests use different starting ids
    // to tell which reply the rows on screen came from.
    static QJsonArray rows(int count, int firstId = 100)
    {
        QJsonArray out;
        for (int i = 0; i < count; ++i)
            out.append(QJsonObject { { "TripId", firstId + i }, { "FromCaption", "A" } });
        return out;
    }
    // Brings the last row into view and lets the table report it.
    void scrollToEnd(PassengerTripsVC* list)
    {
        list->tableView->scrollToBottom();
        ASSERT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    }
};

} // namespace

TEST_F(PassengerTrips, EachKindAsksItsFirstPage)
{
    // Has no Page entry, unlike the filter below. The expected request for the search still
    // carries "Page":0, so the page is put in when the request is made.
    const QVariantMap search { { "FromLatitude", 24.7136 }, { "FromLongitude", 46.6753 },
        { "ToLatitude", 26.4207 }, { "ToLongitude", 50.0888 },
        { "StartDateTime", "2024-03-11T04:30:00" } };
    const QVariantMap filter { { "FromNewestDate", true }, { "Page", 0 }, { "SourceCity", "" },
        { "DistinationCity", "" } };
    // One row per kind of list, with the exact first request and the number of rows that the
    // server's sample data gives for it. The JSON bodies list their keys in alphabetical order,
    // because QVariantMap and QJsonObject keep them sorted; a new key has to be put at its sorted
    // place.
    const struct {
        TripTypesApis kind;
        bool current;
        int user;
        UserType type;
        const char* request;
        int rows;
    } table[] = {
        { TripTypesApis::getTripsForPassenger, true, 1, UserType::passenger,
            "GET getPassengerCurrentRides?Page=0", 5 },
        { TripTypesApis::getTripsForPassenger, false, 1, UserType::passenger,
            "GET getPassengerPreviousRides?Page=0", 30 },
        { TripTypesApis::getTripsForDriver, true, 2, UserType::captain,
            "GET getDriverCurrentTrip?Page=0", 6 },
        { TripTypesApis::getTripsForDriver, false, 2, UserType::captain,
            "GET getDriverPreviousTrip?Page=0", 30 },
        { TripTypesApis::getPrebookingTripsForPassenger, true, 1, UserType::passenger,
            "GET GetCurrentPrebookingTrips?Page=0", 1 },
        { TripTypesApis::getPrebookingTripsForPassenger, false, 1, UserType::passenger,
            "GET GetPreviousPrebookingTrips?Page=0", 2 },
        { TripTypesApis::getTourismTripsForDriver, false, 2, UserType::captain,
            "GET getTourismReservationForDriver?IsCurrent=false&Page=0", 3 },
        { TripTypesApis(TripTypesApis::findCarpoolingTrips, search), true, 1, UserType::passenger,
            "POST findTrip {\"FromLatitude\":24.7136,\"FromLongitude\":46.6753,\"Page\":0,"
            "\"StartDateTime\":\"2024-03-11T04:30:00\",\"ToLatitude\":26.4207,"
            "\"ToLongitude\":50.0888}",
            1 },
        { TripTypesApis(TripTypesApis::getPrebookingTripsForDriver, filter), true, 2,
            UserType::captain,
            "POST GetPrebookingTripsForDriver {\"DistinationCity\":\"\",\"FromNewestDate\":true,"
            "\"Page\":0,\"SourceCity\":\"\"}",
            3 },
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.request);
        // Drops the requests of the previous row, so the comparison below also fails when a list
        // sends more than its one first page.
        server.clearRequests();
        PassengerTripsVC* list = open(row.user, row.type, row.current, row.kind);
        EXPECT_EQ(sent(), QStringList { QString::fromUtf8(row.request) });
        EXPECT_EQ(list->presenter->rowCount(), row.rows);
        // The presenter and the table model are checked apart: rows that were loaded but never
        // reported to the table would pass the line above and fail here.
        EXPECT_EQ(list->tableView->model()->rowCount(), row.rows);
        EXPECT_FALSE(emptyState(list));
        // Takes the list off the stack, so the next kind opens over the same root.
        nav->popViewController(false);
    }
}

TEST_F(PassengerTrips, PagesFollowTheRowsComingIntoView)
{
    // 45 earlier rides: row 29 asks page 1, whose 15 rows end the paging.
    PassengerTripsVC* list
        = open(1, UserType::passenger, false, TripTypesApis::getTripsForPassenger);
    EXPECT_EQ(sent(), QStringList { "GET getPassengerPreviousRides?Page=0" });
    scrollToEnd(list);
    ASSERT_TRUE(waitFor([&] { return sent().size() == 2; }));
    EXPECT_EQ(sent().last(), QStringLiteral("GET getPassengerPreviousRides?Page=1"));
    ASSERT_TRUE(settled(list));
    EXPECT_EQ(list->tableView->model()->rowCount(), 45);
    // Leaving the last row and coming back makes the table report it again. Page 1 brought 15
    // rows, fewer than a full page of 30, so the count of requests must stay at 2.
    scrollToEnd(list);
    list->tableView->scrollToTop();
    scrollToEnd(list);
    EXPECT_EQ(sent().size(), 2);

    // A page of 29 rows never asks again.
    nav->popViewController(false);
    server.clearRequests();
    // One row short of a full page, which is the nearest case to the limit: 30 rows would ask for
    // page 1, 29 must not.
    server.scriptNext(QStringLiteral("getPassengerCurrentRides"), DevServer::modelReply(rows(29)));
    list = open(1, UserType::passenger, true, TripTypesApis::getTripsForPassenger);
    scrollToEnd(list);
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(PassengerTrips, LaterEmptyPagesAndFailuresKeepTheRows)
{
    const QVariantMap filter { { "FromNewestDate", true }, { "Page", 0 }, { "SourceCity", "" },
        { "DistinationCity", "" } };
    const QString route = QStringLiteral("GetPrebookingTripsForDriver");
    // Scripted replies are used up in the order they are queued: a full page 0, then a failure,
    // then an empty page. The first has to be exactly full, or the list would never ask for the
    // other two.
    server.scriptNext(route, DevServer::modelReply(rows(30)));
    server.scriptNext(route, DevServer::errorReply(500, 500));
    server.scriptNext(route, DevServer::modelReply(QJsonArray {}));
    PassengerTripsVC* list = open(2, UserType::captain, true,
        TripTypesApis(TripTypesApis::getPrebookingTripsForDriver, filter));

    // A failed page shows the banner and keeps the list and the counters.
    scrollToEnd(list);
    ASSERT_TRUE(waitFor([&] { return sent().size() == 2; }));
    ASSERT_TRUE(settled(list));
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current(); }));
    EXPECT_EQ(list->tableView->model()->rowCount(), 30);
    // The counter names the page to ask next. Page 0 moved it to 1 and the failure left it there,
    // so the next request repeats page 1 and no rows are skipped.
    EXPECT_EQ(list->presenter->page, 1);
    EXPECT_FALSE(emptyState(list));

    // The same row again repeats page 1, which comes back empty: no empty state.
    list->tableView->scrollToTop();
    ASSERT_TRUE(server.waitIdle());
    scrollToEnd(list);
    ASSERT_TRUE(waitFor([&] { return sent().size() == 3; }));
    ASSERT_TRUE(settled(list));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(list->tableView->model()->rowCount(), 30);
    // The empty state belongs to a list without rows. An empty later page just ends the paging and
    // leaves the 30 rows as they are.
    EXPECT_FALSE(emptyState(list));
    // The dictionary carries the page counter, not the page it was made with.
    const QStringList requests = sent();
    EXPECT_TRUE(requests.at(0).contains(u"\"Page\":0")) << requests.at(0).toStdString();
    EXPECT_TRUE(requests.at(1).contains(u"\"Page\":1")) << requests.at(1).toStdString();
    EXPECT_TRUE(requests.at(2).contains(u"\"Page\":1")) << requests.at(2).toStdString();
}

// A first page that fails leaves nothing to show: the list shows the failure, never a
// blank page.
TEST_F(PassengerTrips, AFailedFirstPageShowsTheFailureBackground)
{
    const QString route = QStringLiteral("getPassengerCurrentRides");
    // Three ways for the first page to fail. A 200 reply whose body is not JSON counts as a server
    // error, the same as a 500, while a dropped connection is told apart as a network error.
    const struct {
        const char* name;
        DevReply reply;
        CustomAPIError error;
    } cases[] = {
        { "server error", DevServer::errorReply(500, 500), CustomAPIError::internalServerError },
        { "no reply", DevReply { 0, {}, {}, 0, true }, CustomAPIError::NetworkError },
        { "200 that is no JSON", DevReply { 200, "<html>busy</html>" },
            CustomAPIError::internalServerError },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.scriptNext(route, c.reply);
        // The repeated request takes a scripted reply as well. With only one queued, the second
        // attempt would get the server's normal rows and the list would fill instead of failing.
        if (c.reply.drop) // Qt sends again once when the connection drops
            server.scriptNext(route, c.reply);
        PassengerTripsVC* list
            = open(1, UserType::passenger, true, TripTypesApis::getTripsForPassenger);
        ASSERT_TRUE(waitFor([&] { return emptyState(list); }));
        EXPECT_EQ(emptyState(list)->error(), c.error);
        EXPECT_EQ(list->tableView->model()->rowCount(), 0);
        // Rows arriving replace it.
        list->refresh();
        ASSERT_TRUE(settled(list));
        ASSERT_TRUE(waitFor([&] { return !emptyState(list); }));
        EXPECT_GT(list->tableView->model()->rowCount(), 0);
        nav->popViewController(false);
    }
}

TEST_F(PassengerTrips, AnEmptyFirstPageShowsTheKindsMessage)
{
    // User 2 is the captain in the other tests; signed in as a passenger he has no previous rides,
    // so the server's own data gives the empty page.
    PassengerTripsVC* list
        = open(2, UserType::passenger, false, TripTypesApis::getTripsForPassenger);
    ASSERT_TRUE(waitFor([&] { return emptyState(list); }));
    EXPECT_EQ(emptyState(list)->messageLabel()->text(), L(QStringLiteral("noPreviousTripsFound")));
    // If the text were missing and its key came back instead, the comparison above would hold on
    // both sides. This line makes sure that there is a real text for the key.
    EXPECT_NE(L(QStringLiteral("noPreviousTripsFound")), QStringLiteral("noPreviousTripsFound"));

    // Rows arriving remove it.
    server.scriptNext(QStringLiteral("getPassengerPreviousRides"), DevServer::modelReply(rows(2)));
    list->refresh();
    ASSERT_TRUE(settled(list));
    ASSERT_TRUE(waitFor([&] { return !emptyState(list); }));
    EXPECT_EQ(list->tableView->model()->rowCount(), 2);
}

TEST_F(PassengerTrips, RefreshStartsAtPageZero)
{
    PassengerTripsVC* list
        = open(1, UserType::passenger, false, TripTypesApis::getTripsForPassenger);
    // Loads the second page first, so the refresh starts from 45 rows and a counter past zero and
    // has something to reset.
    scrollToEnd(list);
    ASSERT_TRUE(waitFor([&] { return sent().size() == 2; }));
    ASSERT_TRUE(settled(list));
    ASSERT_EQ(list->presenter->rowCount(), 45);

    // Idle: page 0 replaces the rows; the control ends at the reload or after 3 s.
    server.clearRequests();
    server.scriptNext(QStringLiteral("getPassengerPreviousRides"), DevServer::modelReply(rows(3)));
    RefreshControl::of(list->tableView)->pull();
    ASSERT_TRUE(settled(list));
    // Only page 0 goes out, although two pages had been loaded; its three rows then replace the
    // 45.
    EXPECT_EQ(sent(), QStringList { "GET getPassengerPreviousRides?Page=0" });
    ASSERT_TRUE(waitFor([&] { return list->tableView->model()->rowCount() == 3; }));
    ASSERT_TRUE(waitFor([&] { return !RefreshControl::of(list->tableView)->isRefreshing(); }));

    // While a page runs: nothing is sent until it ends, its rows are dropped, then
    // page 0 is asked and its rows are the list.
    RefreshControl::of(list->tableView)->beginRefreshing();
    // The three rows above ended the paging. These two lines set the presenter by hand to where it
    // stands after a full page, so that getTrips below asks for page 1.
    list->presenter->page = 1;
    list->presenter->pageSize = 30;
    server.clearRequests();
    // Ids from 500 for the page that must be dropped and from 900 for the one that must stay. The
    // delay keeps the first in flight while the refresh is called.
    DevReply slow = DevServer::modelReply(rows(30, 500));
    slow.delayMs = 300;
    server.scriptNext(QStringLiteral("getPassengerPreviousRides"), slow);
    server.scriptNext(
        QStringLiteral("getPassengerPreviousRides"), DevServer::modelReply(rows(4, 900)));
    // Nothing more goes out while the slow page is held.
    int sentWhileHeld = 0; // requests that arrive while the slow reply is held
    // Context object of the connection. It is declared after the counter and so destroyed before
    // it, which ends the connection while the captured counter still exists.
    QObject watch;
    QObject::connect(&server, &DevServer::requestReceived, &watch, [&](const DevRequest&) {
        // Page 1 arrives at an idle server and is not counted. A page 0 request sent too early
        // would arrive while the slow reply is still pending, and would be.
        if (!server.isIdle())
            ++sentWhileHeld;
    });
    // The order matters: the refresh has to find a page running. Called the other way round, it
    // would start page 0 at once and the held case would not be tested.
    list->presenter->getTrips();
    list->refresh();
    ASSERT_TRUE(waitFor([&] { return sent().size() == 1; }));
    ASSERT_TRUE(waitFor([&] { return sent().size() == 2; }));
    EXPECT_EQ(sentWhileHeld, 0);
    ASSERT_TRUE(settled(list));
    EXPECT_EQ(sent(),
        (QStringList {
            "GET getPassengerPreviousRides?Page=1", "GET getPassengerPreviousRides?Page=0" }));
    ASSERT_TRUE(waitFor([&] { return list->tableView->model()->rowCount() == 4; }));
    // An id of 500 here would mean that the rows of the dropped page got into the list; 904 or
    // more rows apart, the count of 4 checked above would not tell whose rows they are.
    EXPECT_EQ(list->presenter->trips.first().tripId, 900);
    // The reload set the counter back to 0 and its one page moved it to 1 again.
    EXPECT_EQ(list->presenter->page, 1);
    // The reload of the list ends the control.
    ASSERT_TRUE(waitFor([&] { return !RefreshControl::of(list->tableView)->isRefreshing(); }));

    // A refresh whose reply is late ends after three seconds.
    RefreshControl::of(list->tableView)->beginRefreshing();
    DevReply late = DevServer::modelReply(rows(1));
    late.delayMs = 2000;
    server.scriptNext(QStringLiteral("getPassengerPreviousRides"), late);
    list->refresh();
    EXPECT_TRUE(RefreshControl::of(list->tableView)->isRefreshing());
    // No wait for rows stands between this and the check below, so it is the three second limit
    // that ends the control, with the scripted reply still outstanding.
    clock.advance(3000);
    EXPECT_FALSE(RefreshControl::of(list->tableView)->isRefreshing());
}

TEST_F(PassengerTrips, ATapOpensTheKindsDetails)
{
    PassengerTripsVC* list
        = open(1, UserType::passenger, true, TripTypesApis::getTripsForPassenger);
    const QModelIndex first = list->tableView->model()->index(0, 0);
    // visualRect is given in viewport coordinates, so the tap goes to the viewport and not to the
    // table itself, whose frame or header could shift the point.
    ASSERT_TRUE(
        UserTaps::tapAt(list->tableView->viewport(), list->tableView->visualRect(first).center()));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<TripDetailsVC*>(nav->topViewController()); }));
    EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());
    nav->popToRootViewController(false);

    list = open(1, UserType::passenger, true, TripTypesApis::getPrebookingTripsForPassenger);
    // Calls the presenter directly, without a tap. The screen is pushed within the call, so the
    // result is read without waiting.
    list->presenter->didSelectTrip(0);
    auto* details = qobject_cast<PendingScreen*>(nav->topViewController());
    ASSERT_TRUE(details);
    EXPECT_EQ(details->title(), QStringLiteral("prebooked 2001"));
    nav->popToRootViewController(false);

    // A row without an id opens nothing.
    server.scriptNext(QStringLiteral("getDriverCurrentTrip"),
        DevServer::modelReply(QJsonArray { QJsonObject { { "FromCaption", "A" } } }));
    list = open(2, UserType::captain, true, TripTypesApis::getTripsForDriver);
    list->presenter->didSelectTrip(0);
    EXPECT_EQ(nav->topViewController(), list);
}

TEST_F(PassengerTrips, CellsShowTheirRowRecord)
{
    // Fixes the zone at three hours ahead of UTC; in the POSIX form the sign is reversed, hence
    // the -3. The server's 14:07 is read as UTC and shown as 05:07 PM, and without the guard the
    // result would depend on the machine.
    const TimeZoneGuard zone("<+03>-3");
    // One cell is configured again and again below, as a table does when it reuses cells. Each
    // record must therefore also clear what the one before it left.
    PassengerTripTableViewCell cell;
    cell.resize(390, 180);

    TripItemModel ride;
    ride.carModelNameEN = QStringLiteral("Camry");
    ride.carModelNameLT = QStringLiteral("كامري");
    ride.fromCaption = QStringLiteral("Olaya");
    ride.toCaption = QStringLiteral("Dammam");
    ride.tripStatusId = 3;
    ride.tripStatusColor = QStringLiteral("#2DAE72");
    ride.realCost = 12.345;
    ride.tripTypeId = 1;
    ride.passengerBookedSeats = 2;
    // With a fraction of a second; the prebooked record below has a time without one.
    ride.startDate = QStringLiteral("2024-03-05T14:07:00.5");
    cell.configure(ride);
    EXPECT_EQ(cell.carNameLabel->text(), QStringLiteral("Camry"));
    EXPECT_EQ(cell.pickupCaptionLabel->text(), QStringLiteral("Olaya"));
    EXPECT_EQ(cell.dropOffCaptionLabel->text(), QStringLiteral("Dammam"));
    // Prices are shown with two decimals, so 12.345 becomes 12.35.
    EXPECT_EQ(cell.tripPriceLabel->text(), QStringLiteral("12.35 SAR"));
    EXPECT_EQ(cell.availableSeatsCount->text(), Lplural(QStringLiteral("%d_seats"), 2));
    EXPECT_EQ(cell.DateLabel->text(), QStringLiteral("05-03-2024 , 05:07 PM"));
    EXPECT_TRUE(cell.carDescLabel->text().isEmpty());
    EXPECT_TRUE(cell.tripIdLabel->text().isEmpty());
    EXPECT_FALSE(cell.tripStatusImageView->isHidden());
    // The ride has no picture address, so the image view must not have asked for one.
    EXPECT_EQ(cell.carImageView->requestedAddress(), QString());

    // Another type is a full car; an unknown status shows the server's name.
    ride.tripTypeId = 2;
    ride.tripStatusId = 9;
    ride.tripStatusNameEN = QStringLiteral("  ");
    cell.configure(ride);
    EXPECT_EQ(cell.availableSeatsCount->text(), L(QStringLiteral("full_car")));
    EXPECT_TRUE(cell.tripStatusImageView->isHidden());
    // For status 9, which the app has no text for, the name sent by the server is used. For status
    // 1, next, the app's own text wins over the sent name "Odd".
    EXPECT_EQ(
        PassengerTripTableViewCell::statusText(9, QStringLiteral("Odd"), QStringLiteral("غريب")),
        QStringLiteral("Odd"));
    EXPECT_EQ(PassengerTripTableViewCell::statusText(1, QStringLiteral("Odd"), {}),
        L(QStringLiteral("trip_status_pending")));

    PrebookingTripItemModel prebooked;
    prebooked.carCategoryNameEN = QStringLiteral("Economy");
    prebooked.tripStatusId = 6;
    prebooked.startDateTime = QStringLiteral("2024-03-05T14:07:00");
    cell.configure(prebooked);
    EXPECT_EQ(cell.carNameLabel->text(), QStringLiteral("Economy"));
    // The cell still held the full car text of the ride before; a prebooked record has no seats to
    // show, so the label must be emptied.
    EXPECT_TRUE(cell.availableSeatsCount->text().isEmpty());
    EXPECT_TRUE(cell.carDescLabel->text().isEmpty());
    // No price was set in this record: it shows as zero, and the label is not left blank.
    EXPECT_EQ(cell.tripPriceLabel->text(), QStringLiteral("0.00 SAR"));
    EXPECT_FALSE(cell.tripStatusImageView->isHidden());

    CarpoolingTripItem carpool;
    carpool.carModelNameEN = QStringLiteral("Sonata");
    carpool.carBrandNameEN = QStringLiteral("Hyundai");
    carpool.carColorNameEN = QStringLiteral("Red");
    carpool.carPlateNumber = QStringLiteral("XYZ 1");
    carpool.availableSeat = 3;
    carpool.tripStatusId = 1;
    carpool.carImage = QStringLiteral("http://127.0.0.1:1/car.png");
    cell.configure(carpool, TripTypesApis::findCarpoolingTrips);
    // Brand and colour are joined by a space, and the plate follows after a comma without a space.
    EXPECT_EQ(cell.carDescLabel->accessibleName(), QStringLiteral("Hyundai Red,XYZ 1"));
    // Search results count the seats still free, with their own plural text, where a ride shows
    // the seats booked.
    EXPECT_EQ(cell.availableSeatsCount->text(), Lplural(QStringLiteral("available_seats_%d"), 3));
    // Hidden although status 1 is one the app knows: a search result does not show a status
    // picture.
    EXPECT_TRUE(cell.tripStatusImageView->isHidden());
    // Only the address asked for is compared, so the test does not depend on a picture arriving.
    EXPECT_EQ(cell.carImageView->requestedAddress(), QStringLiteral("http://127.0.0.1:1/car.png"));

    // Right to left takes the Arabic names and the Arabic day period.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The names are chosen while configuring, so the record has to be set again after the
    // direction has changed.
    cell.configure(ride);
    EXPECT_EQ(cell.carNameLabel->text(), QStringLiteral("كامري"));
    // The direction belongs to the whole application and would carry over into later tests. The
    // check above is an EXPECT, so this line runs even when it fails.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(PassengerTrips, SectionTitlesAndTheTabUnderline)
{
    // Current and previous lists share one title for tour guide and driver prebooking, but not for
    // driver trips, so a title cannot be used to find its section type.
    EXPECT_EQ(sectionTypeTitle(SectionType::current_tour_guide_reservations),
        sectionTypeTitle(SectionType::previous_tour_guide_reservations));
    EXPECT_EQ(sectionTypeTitle(SectionType::current_driver_prebooking),
        sectionTypeTitle(SectionType::previous_driver_prebooking));
    EXPECT_NE(sectionTypeTitle(SectionType::current_driver_trips),
        sectionTypeTitle(SectionType::previous_driver_trips));
    // Raw values on both sides of the valid range give nothing; 12 is the last one that maps to a
    // type.
    EXPECT_FALSE(sectionTypeFromRaw(0));
    EXPECT_FALSE(sectionTypeFromRaw(13));
    EXPECT_EQ(sectionTypeFromRaw(12), SectionType::tourism_programs);

    // Selection alone drives the underline, and a new cell starts without it.
    MyRidesCollectionViewCell tab;
    EXPECT_TRUE(tab.underLineView->isHidden());
    tab.setSelected(true);
    EXPECT_FALSE(tab.underLineView->isHidden());
    tab.setSelected(false);
    EXPECT_TRUE(tab.underLineView->isHidden());
}

TEST_F(PassengerTrips, MyTripsTabsShowCurrentThenPreviousRides)
{
    storeSession(1, UserType::passenger);
    auto* tabs = new PassengerTripsTabsVC;
    nav->pushViewController(tabs, false);
    ASSERT_TRUE(waitFor([&] { return tabs->isAppeared(); }));
    EXPECT_EQ(tabs->title(), L(QStringLiteral("my_trips")));
    // subViewControllers lists the pages that the pager can show, while viewControllers, further
    // down, holds only the one on show.
    const QList<ViewController*> pages = tabs->pagerViewController->subViewControllers();
    ASSERT_EQ(pages.size(), 2);
    auto* current = qobject_cast<PassengerTripsVC*>(pages.at(0));
    auto* previous = qobject_cast<PassengerTripsVC*>(pages.at(1));
    ASSERT_TRUE(current && previous);
    EXPECT_TRUE(current->presenter->isCurrent);
    EXPECT_FALSE(previous->presenter->isCurrent);
    // The chips are waited for because the taps below take them by index.
    ASSERT_TRUE(waitFor([&] { return tabs->sectionsVC->cells().size() == 2; }));
    EXPECT_EQ(tabs->pagerViewController->viewControllers(), QList<ViewController*> { current });
    ASSERT_TRUE(settled(current));
    EXPECT_EQ(current->presenter->rowCount(), 5);

    // The second chip shows the previous rides.
    ASSERT_TRUE(UserTaps::tap(tabs->sectionsVC->cells().at(1)));
    ASSERT_TRUE(waitFor([&] {
        return tabs->pagerViewController->viewControllers() == QList<ViewController*> { previous };
    }));
    // Waits for the rows and not for settled(), which would already be true if the page had not
    // begun to load.
    ASSERT_TRUE(waitFor([&] { return previous->presenter->rowCount() == 30; }));
    EXPECT_TRUE(sent().contains(QStringLiteral("GET getPassengerPreviousRides?Page=0")));
    // Going back has to show the same screen object as at the start, not a newly made one.
    ASSERT_TRUE(UserTaps::tap(tabs->sectionsVC->cells().at(0)));
    ASSERT_TRUE(waitFor([&] {
        return tabs->pagerViewController->viewControllers() == QList<ViewController*> { current };
    }));
}
