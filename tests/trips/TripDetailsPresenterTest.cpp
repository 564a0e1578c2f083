/*
 * Runs the trip details presenter against a local server and a fake screen that records what it is
 * told. A test signs a user in, opens a trip by id, calls the presenter and, where a reply is
 * expected, waits for it before reading results. Outcomes are read from the requests sent, the
 * screen's ordered calls and inputs, and the presenter's own tripDetails record. The server's
 * trips, the notifications and the analytics queue outlive one call, so a loop that reuses them
 * has to clear them between rounds.
 */
#include "tests/trips/TripPresenterSupport.h"

namespace {
// The code is the same for any arguments, so two coupons from here can differ in kind and value
// and still count as the same code; the coupon part of RowsCouponsAndScreenAsks depends on that.
CouponModel ramadanCoupon(bool percentage, double value)
{
    CouponModel coupon;
    coupon.isPercentage = percentage;
    coupon.couponValue = value;
    coupon.coupon = QStringLiteral("RAMADAN");
    return coupon;
}

using Inputs = FakeTripDetailsScreen::Inputs;
// These ids are also expected values: the rule inputs' passengerId and captainId and the chat's
// receiver are compared with them, so they must match the users in the server's data.
constexpr int sara = 1; // rides
constexpr int fahad = 2; // drives
} // namespace

// The first half pins the inputs that the button rules get for a captain, the second half the
// passenger route and the inputs that differ there.
TEST_F(TripPresenterTest, DetailsRouteByUserTypeAndTheRuleInputs)
{
    signIn(fahad, UserType::captain);
    open(1003);
    presenter->getTripDetails();
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(), QStringList { "GET getDriverTripDetails?tripId=1003" });
    // The loader goes before the buttons and the content are refreshed. The list is compared
    // whole, so an extra or reordered screen call fails here.
    EXPECT_EQ(screen->calls,
        (QStringList {
            "showLoader", "dismissLoader", "updateActionButtons", "reloadTripDetails" }));
    // The screen keeps the inputs it was given in order; the last entry is the one computed from
    // the loaded trip.
    const Inputs in = screen->inputs.last();
    EXPECT_EQ(in.status, 1);
    EXPECT_EQ(in.type, 1);
    EXPECT_EQ(in.seats, 2);
    EXPECT_FALSE(in.rated);
    EXPECT_FALSE(in.viewerStatus); // a captain has no own reservation
    EXPECT_EQ(in.arrived, true);
    EXPECT_FALSE(in.passengerId);
    EXPECT_EQ(in.captainId, fahad);
    EXPECT_EQ(in.complained, false);
    EXPECT_EQ(presenter->tripDetails->reservationForDrivers->size(), 2);

    // The passenger of a rated reservation, and a user of no type, ask the passenger route.
    for (const std::optional<UserType> type :
        { std::optional(UserType::passenger), std::optional<UserType>() }) {
        signIn(sara, UserType::passenger);
        // Set after signIn, which takes a type of its own, so the second round really runs with no
        // type while the signed-in user stays the same.
        setMode(type);
        open(1005);
        presenter->getTripDetails();
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(), QStringList { "GET getTripDetailsForPassenger?tripId=1005" });
        EXPECT_EQ(screen->inputs.last().viewerStatus, 6);
        EXPECT_TRUE(screen->inputs.last().rated);
        EXPECT_EQ(screen->inputs.last().passengerId, sara);
    }
}

// Both ids are removed on purpose. Two empty optionals compare equal in C++, so comparing the ids
// alone would take this reservation for the viewer's own.
TEST_F(TripPresenterTest, AReservationWithoutIdsIsNobodysOwn)
{
    signIn(sara, UserType::passenger);
    open(1002);
    // Checked first, so that the missing reservation below comes from the removed ids and not from
    // a trip that never had one.
    ASSERT_EQ(presenter->ownReservation()->id, 2001);
    presenter->tripDetails->passengerReservation->passengerId.reset();
    AppUser::shared().updateUserData([](UserModel& user) { user.id.reset(); });
    EXPECT_FALSE(presenter->ownReservation());
    // No request is involved: the inputs are computed again from the record as it was just
    // changed.
    presenter->updateActions();
    EXPECT_FALSE(screen->inputs.last().viewerStatus);
    // Without an own reservation a passenger sees the trip's cost rows.
    EXPECT_EQ(presenter->billRows().size(), 6);
}

// The same trip gives two different bills. A passenger with an own reservation gets four rows that
// start with its status, while the captain gets the six cost rows of the trip.
TEST_F(TripPresenterTest, BillRowsByUserType)
{
    signIn(sara, UserType::passenger);
    open(1007); // a private ride: a full car
    QList<PriceModel> rows = presenter->billRows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].title, QStringLiteral("reservation_status"));
    EXPECT_EQ(rows[1].value, QStringLiteral("Full car"));
    EXPECT_EQ(rows[3].value, QStringLiteral("180.00"));

    signIn(fahad, UserType::captain);
    open(1007);
    rows = presenter->billRows();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].title, QStringLiteral("airport_or_station_fee"));
    EXPECT_EQ(rows[5].value, QStringLiteral("45.00"));
    // The captain's rows come from this part of the record. Without it the list is empty rather
    // than six rows with blank values.
    presenter->tripDetails->tripCostCalculatorResponse.reset();
    EXPECT_TRUE(presenter->billRows().isEmpty());
}

// Each table row is one action, with the exact requests in order, the analytics events, the number
// of notifications and the trip status held afterwards.
TEST_F(TripPresenterTest, EachActionSendsItsRequestAndThenWhatFollows)
{
    // The index given to handlePassengerAction picks a reservation by its place in the trip's
    // list, and the request carries that reservation's id. On trip 1002, row 1 becomes
    // reservationID=2002, and a details request follows the answer.
    const struct {
        const char* what;
        int user;
        UserType type;
        qint64 trip;
        std::function<void(NewTripDetailsPresenter&)> act;
        QStringList requests;
        QStringList events;
        // Counts the notifications posted. Accepting, rejecting, starting, finishing and reporting
        // arrival expect none; reserving and both cancellations expect one.
        int refreshes;
        // The status of the trip, not of a reservation: cancelling reservation 2001 leaves it at
        // 1, while cancelling the trip itself makes it 4.
        std::optional<qint64> statusAfter;
    } table[] = {
        { "accept", fahad, UserType::captain, 1002,
            [](auto& p) { p.handlePassengerAction(1, DriverActionOnPassenger::accept); },
            { "GET AcceptOrRejectReservation?isAccept=true&reservationID=2002",
                "GET getDriverTripDetails?tripId=1002" },
            {}, 0, 1 },
        { "reject", fahad, UserType::captain, 1002,
            [](auto& p) { p.handlePassengerAction(1, DriverActionOnPassenger::reject); },
            { "GET AcceptOrRejectReservation?isAccept=false&reservationID=2002",
                "GET getDriverTripDetails?tripId=1002" },
            {}, 0, 1 },
        { "start, no coordinates even with a fix", fahad, UserType::captain, 1003,
            [](auto& p) { p.updateTripStatus(2); },
            { "GET updateTripStatus?statusId=2&tripId=1003" }, {}, 0, 2 },
        { "finish with the fix", fahad, UserType::captain, 1004,
            [](auto& p) { p.updateTripStatus(3); },
            { "GET updateTripStatus?latitude=24.5&longitude=46.25&statusId=3&tripId=1004" },
            { "Ride_Completed" }, 0, 3 },
        { "cancel the trip", fahad, UserType::captain, 1002, [](auto& p) { p.updateTripStatus(4); },
            { "GET updateTripStatus?statusId=4&tripId=1002" }, {}, 1, 4 },
        { "arrival", fahad, UserType::captain, 1002, [](auto& p) { p.reportArrival(); },
            { "GET ArrivedToPickUpPoint?ArrivedLatitude=24.5&ArrivedLongitude=46.25&TripId=1002" },
            {}, 0, 1 },
        { "reserve with a coupon, wallet", sara, UserType::passenger, 1006,
            [](auto& p) {
                // Wallet is sent as PaymentType false and cash, in the next row, as true.
                p.coupon = ramadanCoupon(false, 10);
                p.reserve(2, TripPaymentTypes::wallet);
            },
            { "POST addReservation "
              "{\"Coupon\":\"RAMADAN\",\"PaymentType\":false,\"SeatCount\":2,\"TripId\":1006}",
                "GET getTripDetailsForPassenger?tripId=1006" },
            { "Ride_Booked" }, 1, 1 },
        { "reserve cash without a coupon code", sara, UserType::passenger, 1006,
            [](auto& p) {
                // A coupon object that has no code must leave the Coupon key out of the body
                // altogether, not send it empty.
                p.coupon = CouponModel {};
                p.reserve(1, TripPaymentTypes::cash);
            },
            { "POST addReservation {\"PaymentType\":true,\"SeatCount\":1,\"TripId\":1006}",
                "GET getTripDetailsForPassenger?tripId=1006" },
            { "Ride_Booked" }, 1, 1 },
        { "tax invoice", sara, UserType::passenger, 1001,
            [](auto& p) { p.requestTaxInvoice(1001); },
            { "POST AddRequestTaxInvoiceForPassenger {\"TripId\":1001}",
                "GET getTripDetailsForPassenger?tripId=1001" },
            {}, 0, 3 },
        { "cancel the own reservation", sara, UserType::passenger, 1002,
            [](auto& p) { p.cancelReservation(2001); },
            { "GET CancelReservation?CancelReasonId=0&reservationID=2001" }, { "Ride_Cancelled" },
            1, 1 },
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        // Rows change the server's trips, so each one starts from fresh data. Cancelling trip 1002
        // leaves it at status 4, yet the arrival row right after it needs the same trip at status
        // 1.
        server.reset();
        notifications.clear();
        // The analytics instance is shared by the whole process. Its queue is emptied and it is
        // set up again, or events of an earlier row would be counted in this one.
        ProductAnalytics::mainInstance().reset();
        ProductAnalytics::mainInstance().initialize(QStringLiteral("test-token"), false, 3600);
        signIn(row.user, row.type);
        // Every row has a position, including the start row, which must still send no coordinates.
        // Finish and arrival repeat exactly these two numbers in their queries.
        fix(24.5, 46.25);
        open(row.trip);
        // Taken before the action, because the reply changes the held record and the completion
        // event is compared with the earlier one.
        const QJsonObject before = presenter->tripDetails->toJson();
        row.act(*presenter);
        ASSERT_TRUE(settle());
        // A follow-up request leaves only after the first reply was handled, so one settle may end
        // between the two. Wait for the expected number of requests, then settle again for the
        // last reply.
        ASSERT_TRUE(waitFor([&] { return sent().size() >= row.requests.size(); }));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(), row.requests);
        EXPECT_EQ(events(), row.events);
        EXPECT_EQ(notifications.size(), row.refreshes);
        EXPECT_TRUE(screen->errors.isEmpty()) << screen->errors.join(u'|').toStdString();
        EXPECT_EQ(presenter->tripDetails->tripStatusId, row.statusAfter);
        if (row.events == QStringList { "Ride_Completed" }) {
            // The properties of the record before the reply: still a started trip's.
            const auto queued = ProductAnalytics::mainInstance().queuedEvents();
            // The expected value is computed from the earlier record by the same helpers, so the
            // test needs no written-out date.
            const auto old = TripDetailsCodableModel::fromJson(before);
            EXPECT_EQ(queued.first().properties.value("EndDateTime"),
                AnalyticsManager::eventProperties(old->analyticsProperties(true))
                    .value("EndDateTime"));
            EXPECT_EQ(queued.first().properties.value("PassengerId1"), qint64(sara));
        }
    }
}

// Starting a trip updates the held record from the reply itself, and cancelling a reservation
// leaves the screen; neither loads the details again.
TEST_F(TripPresenterTest, StatusRepliesApplyWithoutAReloadAndCancellationPops)
{
    signIn(fahad, UserType::captain);
    fix(24.5, 46.25);
    open(1003);
    presenter->updateTripStatus(2);
    ASSERT_TRUE(settle());
    // One loader pair proves that there was no reload, which would add a second showLoader and
    // dismissLoader.
    EXPECT_EQ(screen->calls,
        (QStringList {
            "showLoader", "dismissLoader", "updateActionButtons", "reloadTripDetails" }));
    EXPECT_EQ(screen->inputs.last().status, 2);

    signIn(sara, UserType::passenger);
    open(1002);
    presenter->cancelReservation(2001);
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen->calls, (QStringList { "showLoader", "dismissLoader", "popTripDetails" }));
}

// Finishing and reporting arrival both need a position. When it is denied they stop before any
// request, so no loader is shown either.
TEST_F(TripPresenterTest, NoPositionNoRequest)
{
    signIn(fahad, UserType::captain);
    open(1004);
    location.status = LocationBackend::denied;
    presenter->updateTripStatus(3);
    presenter->reportArrival();
    // There is no wait before these checks: the refusal has to reach the screen within the two
    // calls above.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(screen->calls, (QStringList { "showError", "showError" }));
    // The two refusals use different texts. Finishing has a message of its own, while arrival
    // shows the description of the location error.
    EXPECT_EQ(screen->errors.value(0), L(QStringLiteral("enable_your_location_to_finish_trip")));
    EXPECT_EQ(screen->errors.value(1),
        LocationManagerHelper::LocationError(LocationManagerHelper::LocationError::unauthorized)
            .description());
}

TEST_F(TripPresenterTest, AFailureShowsOneMessageAndKeepsTheRecord)
{
    signIn(fahad, UserType::captain);
    open(1002);
    // A full copy, so the later comparisons cover the whole record and not just its status.
    const TripDetailsCodableModel held = *presenter->tripDetails;
    presenter->updateTripStatus(2); // not arrived yet
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen->calls, (QStringList { "showLoader", "dismissLoader", "showError" }));
    EXPECT_EQ(screen->errors,
        QStringList { CustomAPIError(CustomAPIError::invalidTripStatus).message() });
    EXPECT_EQ(*presenter->tripDetails, held);

    // A details reply without a readable trip is a failure too.
    screen->calls.clear();
    // Both lists are cleared so that the next expectations cover the second failure alone.
    screen->errors.clear();
    // TripId is text where a number belongs, so the trip cannot be read although the server did
    // answer. The user sees the internal server error, and the trip already held stays.
    server.scriptNext(
        "getDriverTripDetails", DevServer::modelReply(QJsonObject { { "TripId", "x" } }));
    presenter->getTripDetails();
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen->calls, (QStringList { "showLoader", "dismissLoader", "showError" }));
    EXPECT_EQ(screen->errors,
        QStringList { CustomAPIError(CustomAPIError::internalServerError).message() });
    EXPECT_EQ(*presenter->tripDetails, held);
}

// An answer that arrives is not enough. False, null and a number all end as operationNotCompleted,
// with no pop, no notification and no analytics event.
TEST_F(TripPresenterTest, ACancellationThatIsNotAYesLeavesTheScreenOpen)
{
    signIn(sara, UserType::passenger);
    for (const QJsonValue& reply :
        { QJsonValue(false), QJsonValue(QJsonValue::Null), QJsonValue(7) }) {
        open(1002);
        notifications.clear();
        // A scripted reply serves one request, so it is set again in each round.
        server.scriptNext("CancelReservation", DevServer::modelReply(reply));
        presenter->cancelReservation(2001);
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen->calls, (QStringList { "showLoader", "dismissLoader", "showError" }));
        EXPECT_EQ(
            screen->errors.last(), CustomAPIError(CustomAPIError::operationNotCompleted).message());
        EXPECT_TRUE(notifications.isEmpty());
        EXPECT_TRUE(events().isEmpty());
    }
}

TEST_F(TripPresenterTest, RowsCouponsAndScreenAsks)
{
    signIn(fahad, UserType::captain);
    open(1002);
    // Rows outside the list do nothing.
    for (qsizetype index : { -1, 2, 9 })
        for (auto action : { DriverActionOnPassenger::call, DriverActionOnPassenger::accept,
                 DriverActionOnPassenger::rate, DriverActionOnPassenger::chat })
            presenter->handlePassengerAction(index, action);
    // Trip 1002 has rows 0 and 1, so the indexes tried lie just before the list, just past its end
    // and far past it.
    EXPECT_TRUE(screen->calls.isEmpty());
    EXPECT_TRUE(sent().isEmpty());

    presenter->handlePassengerAction(0, DriverActionOnPassenger::call);
    EXPECT_EQ(screen->dialled, QStringLiteral("+966 501234567"));
    presenter->handlePassengerAction(0, DriverActionOnPassenger::chat);
    EXPECT_EQ(screen->chat->reciverId, sara);
    EXPECT_EQ(screen->chat->tripId, 1002);
    presenter->handlePassengerAction(0, DriverActionOnPassenger::rate);
    // Row 0 is reservation 2001. A captain rates the person in the row, hence isRateDriver is
    // false; the passenger's rating further down has it true.
    EXPECT_EQ(screen->ratedPerson->reservationId, 2001);
    EXPECT_FALSE(screen->ratedPerson->isRateDriver);
    // What is confirmed depends on the user type: the whole trip for a captain, the reservation
    // for a passenger, as the second half shows.
    presenter->confirmCancel();
    presenter->track();
    // The first three entries come from the call, chat and rate actions above and are skipped.
    EXPECT_EQ(
        screen->calls.mid(3), (QStringList { "confirmTripCancellation", "openTracking 1002 1" }));
    const auto route = presenter->routeCoordinates();
    ASSERT_TRUE(route);
    EXPECT_DOUBLE_EQ(route->toLatitude, 21.5433);

    signIn(sara, UserType::passenger);
    open(1008);
    presenter->rateDriver();
    EXPECT_TRUE(screen->ratedPerson->isRateDriver);
    // A passenger passes no row index; the rating goes to the passenger's own reservation on trip
    // 1008.
    EXPECT_EQ(screen->ratedPerson->reservationId, 2010);
    presenter->callDriver();
    EXPECT_EQ(screen->dialled, QStringLiteral("+966 559876543"));
    presenter->confirmCancel();
    EXPECT_EQ(screen->calls.last(), QStringLiteral("confirmReservationCancellation"));
    const QList<TourismRouteModel> stops = presenter->programPlaces();
    ASSERT_EQ(stops.size(), 2);
    EXPECT_EQ(stops[1].id, 502);
    EXPECT_TRUE(stops[1].isCheckBoxHidden);

    // The coupon reloads only when its code changes.
    screen->calls.clear();
    // The sizes below count coupon reloads only, so earlier requests have to go first.
    server.clearRequests();
    const CouponModel ramadan = ramadanCoupon(false, 10);
    // No coupon is set yet, and a coupon without a code counts as none, so neither call is a
    // change.
    presenter->setCoupon(std::nullopt);
    presenter->setCoupon(CouponModel {});
    EXPECT_TRUE(sent().isEmpty());
    presenter->setCoupon(ramadan);
    ASSERT_TRUE(settle());
    // Same code, other kind and value: no request. Of the four calls, only setting RAMADAN and
    // then removing it change the code, which makes the two requests expected below.
    presenter->setCoupon(ramadanCoupon(true, 20));
    presenter->setCoupon(std::nullopt);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent().size(), 2);
    EXPECT_FALSE(presenter->coupon);
}

// Covers both lifetimes: a presenter destroyed before its reply, and a screen destroyed before the
// presenter's replies.
TEST_F(TripPresenterTest, AGonePresenterOrScreenHearsNothing)
{
    signIn(fahad, UserType::captain);
    open(1002);
    presenter->getTripDetails();
    // The request is still on its way here. Its reply must not touch the presenter, so the screen
    // never gets a dismissLoader.
    presenter.reset();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(screen->calls, QStringList { "showLoader" });

    // The new screen must exist before open, since the presenter made there reports to it.
    screen = std::make_unique<FakeTripDetailsScreen>();
    open(1002);
    presenter->getTripDetails();
    presenter->updateTripStatus(4);
    // Two requests are pending at this point. The presenter must not reach for the lost screen,
    // but it still takes the replies, as status 4 in its record shows.
    screen.reset();
    ASSERT_TRUE(waitFor([&] { return presenter->tripDetails->tripStatusId == 4; }));
    ASSERT_TRUE(server.waitIdle());
}
