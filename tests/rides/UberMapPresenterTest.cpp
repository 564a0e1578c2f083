/*
 * Runs the ride map's presenter without any view: FakeRideMap stands in as its delegate and writes
 * down the operations it is asked for. Input reaches the presenter in three ways: polls driven by
 * the manual clock or called directly, updates passed to handleTripUpdate(), and posted
 * notifications. Results are read from the recorded calls, the presenter's own trip record and the
 * requests the DevServer saw. Since replies arrive later, tests wait for a visible effect, or
 * settle() before claiming that nothing happened. The recorded calls pile up until a test clears
 * them, so a check for a new call often needs a clear() first.
 */
#include "rides/UberMapPresenter.h"
#include "app/SocketManager.h"
#include "app/core/AppNotificationNames.h"
#include "app/core/LoaderErrorDelegate.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/LocationBackend.h"
#include "platform/NotificationCenter.h"
#include "platform/ProductAnalytics.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/shell/RideScreenFixture.h"

namespace {

// The ride map as its presenter sees it: every operation, in order.
class FakeRideMap : public QObject, public LoaderErrorDelegate, public UberMapPresenterDelegate {
public:
    void openChat(const ChatPartner&) override { calls << "chat"; }
    // One short entry per operation, in the order received. Tests rely on position as well as
    // presence: mid(0, 2) for the opening calls, count() for something done once, last() for the
    // newest.
    QStringList calls;
    QStringList errors;
    QList<Location> sourceMoves;
    QList<QList<PriceModel>> bills;
    QString title;
    std::optional<std::tuple<qint64, double, double>> routeInfo;

    void showLoader() override { calls << "loader"; }
    void dismissLoader() override { calls << "dismiss"; }
    void showErrorWithMessage(const QString& message) override
    {
        calls << "error";
        errors << message;
    }
    void setScreenTitle(const QString& t) override
    {
        title = t;
        calls << "title";
    }
    void showCaptainLayout() override { calls << "captainLayout"; }
    void showPassengerLayout() override { calls << "passengerLayout"; }
    void refreshPopup() override { calls << "refreshPopup"; }
    void updateRouteInfo(qint64 status, double km, double minutes) override
    {
        routeInfo = std::make_tuple(status, km, minutes);
        calls << "routeInfo";
    }
    // Title and icon are joined into the entry, so one string comparison covers both:
    // "source:Driver:driver_pin" on the captain's side, "source:Driver:car_icon" on the
    // passenger's.
    void updateSourceMarker(const Location& at, const QString& t, const QString& icon) override
    {
        sourceMoves << at;
        calls << QStringLiteral("source:%1:%2").arg(t, icon);
    }
    void updateDestinationMarker(const Location&, const QString& t, const QString& icon) override
    {
        calls << QStringLiteral("destination:%1:%2").arg(t, icon);
    }
    void clearRoute() override { calls << "clear"; }
    // The path and both ends are dropped, so these tests can tell whether and how often a route
    // was drawn, but not where it runs.
    void drawRoute(const QString&, const Location&, const Location&) override { calls << "draw"; }
    void enableTripActionButton() override { calls << "enable"; }
    void showBill(const QList<PriceModel>& rows) override
    {
        bills << rows;
        calls << "bill";
    }
    void popToRoot() override { calls << "popToRoot"; }
};

struct UberMapPresenterTest : RideScreenFixture {
    FakeLocationBackend backend;
    FakeRideMap map;
    // The presenter is given the map's address through setDelegate(), so it has to go before the
    // map does. Declaring it last ensures that, and TearDown() releases it even earlier, before
    // the shared helpers are reset.
    std::unique_ptr<UberMapPresenter> presenter;
    qint64 tripId = 0;

    void SetUp() override
    {
        RideScreenFixture::SetUp();
        // The location helper is shared by the process. A fix left over from another test would
        // let the captain's actions send requests where a test expects the missing-location error.
        LocationManagerHelper::shared().reset();
        backend.status = LocationBackend::authorizedWhenInUse;
        storeSession(1, UserType::passenger);
        ProductAnalytics::mainInstance().reset();
        ProductAnalytics::mainInstance().initialize(
            QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
    }
    void TearDown() override
    {
        presenter.reset();
        LocationManagerHelper::shared().reset();
        ProductAnalytics::mainInstance().reset();
        RideScreenFixture::TearDown();
    }

    // An accepted ride of passenger Sara, seen from the given side.
    void open(bool captain = false, int captainId = DevRidesRoad::simulatedCaptain)
    {
        tripId = postOffer();
        // The simulated captain takes the ride through accept(); another id goes through assign(),
        // as the captain tests need for captain 2.
        if (captainId == DevRidesRoad::simulatedCaptain) {
            ASSERT_TRUE(server.rides().accept(tripId));
        } else {
            ASSERT_TRUE(server.rides().assign(tripId, captainId));
        }
        const std::optional<QJsonObject> raw = server.state().trips.trip(tripId);
        // The presenter starts from what its side would see: the raw record for the captain, the
        // passengerView() of user 1 for the passenger.
        const QJsonObject seen = captain ? *raw : DevTrips::passengerView(*raw, 1);
        // Calling open() again in one test gives a new trip and a new presenter but keeps the same
        // map, so earlier entries in map.calls remain until cleared.
        presenter = std::make_unique<UberMapPresenter>(
            TripDetailsCodableModel::fromJson(seen).value(), captain);
        presenter->setDelegate(&map);
    }

    void fix(double lat, double lng)
    {
        // Sets the last known fix directly instead of sending it through the fake backend, so it
        // is there as soon as fix() returns.
        LocationManagerHelper::shared().lastKnownLocation = Location(lat, lng);
    }

    // An empty id means the current trip, so a test passes one only to address another ride. The
    // arrival fields are left unset, which matters where an update overwrites the record.
    UpdateTripForHub update(std::optional<qint64> status, std::optional<qint64> id = {}) const
    {
        UpdateTripForHub u;
        u.tripId = id ? id : std::optional<qint64>(tripId);
        u.tripStatusId = status;
        return u;
    }
};

TEST_F(UberMapPresenterTest, ThePassengerPollsThePositionEvery30sAndTheTripEvery120s)
{
    open();
    const QString positionPath = QStringLiteral("/api/GetCurrentLocationForDriver");
    presenter->viewDidLoad();
    EXPECT_EQ(map.calls.mid(0, 2), QStringList({ "title", "passengerLayout" }));
    EXPECT_EQ(map.title, L(QStringLiteral("driver_on_the_way_to_you")));
    // The clock has not been moved yet, so this first request comes from loading and not from a
    // timer.
    ASSERT_TRUE(waitFor([&] { return requestCount(positionPath) == 1; }));
    const QUrlQuery query = lastQuery(positionPath);
    EXPECT_EQ(query.queryItemValue("TripId"), QString::number(tripId));
    EXPECT_EQ(query.queryItemValue("DriverId"), QString::number(DevRidesRoad::simulatedCaptain));
    // The first position draws the pickup leg once.
    ASSERT_TRUE(waitFor([&] { return map.calls.contains("draw"); }));
    EXPECT_EQ(presenter->currentDrawnRoute, DrawnRouteType::pending);
    ASSERT_TRUE(map.routeInfo);
    EXPECT_EQ(std::get<0>(*map.routeInfo), 1);

    clock.advance(UberMapPresenter::driverLocationMs);
    ASSERT_TRUE(waitFor([&] { return requestCount(positionPath) == 2; }));
    ASSERT_TRUE(waitFor([&] { return map.calls.contains("enable"); }));
    // The second position enables the action button but must not draw again, because
    // currentDrawnRoute already says pending.
    EXPECT_EQ(map.calls.count("draw"), 1);
    // One driver interval has already passed, so only the rest is added: with 30 s and 120 s that
    // is 90 s, which brings the clock exactly to the first trip re-read.
    clock.advance(UberMapPresenter::tripUpdateMs - UberMapPresenter::driverLocationMs);
    ASSERT_TRUE(waitFor(
        [&] { return requestCount(QStringLiteral("/api/getTripDetailsForPassenger")) == 1; }));
    EXPECT_EQ(lastQuery(QStringLiteral("/api/getTripDetailsForPassenger")).queryItemValue("tripId"),
        QString::number(tripId));

    // Without a driver id nothing is asked.
    settle();
    presenter->tripDetails->driver->id.reset();
    const int asked = requestCount(positionPath);
    presenter->driverLocationTick();
    settle();
    EXPECT_EQ(requestCount(positionPath), asked);
}

TEST_F(UberMapPresenterTest, TheCaptainsTickSendsHisFixOverTheHub)
{
    storeSession(2, UserType::captain);
    open(true, 2);
    SocketManager::shared().start();
    ASSERT_TRUE(waitFor([] {
        return SocketManager::shared().connectionState()
            == SocketManager::ConnectionState::connected;
    }));
    // The hub is connected by now, so the empty list below comes from the missing fix and not from
    // a missing connection.
    presenter->driverLocationTick();
    settle();
    EXPECT_TRUE(server.hub().received().isEmpty());

    fix(24.70, 46.68);
    presenter->driverLocationTick();
    ASSERT_TRUE(waitFor([&] { return !server.hub().received().isEmpty(); }));
    const DevInvocation sent = server.hub().received().last();
    EXPECT_EQ(sent.target, QStringLiteral("SendDriverLocation"));
    EXPECT_EQ(sent.arguments.first().toObject(),
        QJsonObject({ { "Latitude", 24.70 }, { "Longitude", 46.68 }, { "TripId", tripId } }));
    // The same tick that sends the fix also moves the captain's own marker, which uses the pin
    // icon and not the car.
    EXPECT_TRUE(map.calls.contains("source:Driver:driver_pin"));

    // The re-read of a captain asks the captain's route.
    presenter->tripUpdateTick();
    ASSERT_TRUE(
        waitFor([&] { return requestCount(QStringLiteral("/api/getDriverTripDetails")) == 1; }));
}

TEST_F(UberMapPresenterTest, EachStatusDoesWhatItShouldFromEverySource)
{
    // The status to send, one call it must cause, and whether the ride goes on. An empty call
    // means that the map must not be touched at all, as with 6. Statuses 3, 4, 5 and 7 end the
    // ride, so there the position timer stops.
    const struct {
        qint64 status;
        QString expect; // a call that must be there
        bool timersRun;
    } rows[] = {
        { 1, "passengerLayout", true },
        { 2, "refreshPopup", true },
        { 3, "bill", false },
        { 6, "", true },
        { 4, "popToRoot", false },
        { 5, "popToRoot", false },
        { 7, "popToRoot", false },
    };
    // An ended ride has the reservations read again, so it moves to the previous ones.
    QObject listener;
    int listReloads = 0;
    NotificationCenter::shared().addObserver(&listener,
        AppNotificationNames::refreshReservationsForPassengerNotification,
        [&](const Notification&) { ++listReloads; });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.status);
        open();
        presenter->viewDidLoad();
        settle();
        // viewDidLoad() has already recorded "passengerLayout", which would satisfy the row for
        // status 1 without the update doing anything.
        map.calls.clear();
        listReloads = 0;
        presenter->handleTripUpdate(update(row.status));
        settle();
        // The reload is tied to the end of the ride: exactly one when the timers stop, none while
        // they run.
        EXPECT_EQ(listReloads, row.timersRun ? 0 : 1);
        if (!row.expect.isEmpty()) {
            EXPECT_TRUE(map.calls.contains(row.expect)) << map.calls.join(',').toStdString();
        } else {
            EXPECT_TRUE(map.calls.isEmpty()) << map.calls.join(',').toStdString();
        }
        EXPECT_EQ(presenter->isDriverLocationTimerRunning(), row.timersRun);
        // The status is stored even for 6, where nothing is shown.
        EXPECT_EQ(presenter->tripDetails->tripStatusId, row.status);
    }

    // Ignored: another trip, no status, an unknown one.
    open();
    presenter->viewDidLoad();
    settle();
    map.calls.clear();
    // A rejected update must leave no trace. The record stays at status 1, which shows that the
    // check comes before the status is stored.
    presenter->handleTripUpdate(update(2, tripId + 100));
    presenter->handleTripUpdate(update(std::nullopt));
    presenter->handleTripUpdate(update(9));
    settle();
    EXPECT_TRUE(map.calls.isEmpty());
    EXPECT_EQ(presenter->tripDetails->tripStatusId, 1);

    // Started from a re-read: the destination leg once; a hub update overwrites arrival.
    server.rides().arrive(tripId);
    server.rides().start(tripId);
    presenter->tripUpdateTick();
    ASSERT_TRUE(waitFor([&] { return presenter->currentDrawnRoute == DrawnRouteType::started; }));
    EXPECT_TRUE(presenter->isTripUpdateTimerRunning());
    // This update carries an id and a status but no arrival, and the presenter takes the empty
    // fields over, so the arrival read from the server a moment ago is gone again.
    UpdateTripForHub again = update(2);
    presenter->handleTripUpdate(again);
    EXPECT_FALSE(presenter->tripDetails->isDriverArrived.has_value());
    EXPECT_FALSE(presenter->tripDetails->arrivedDate.has_value());

    // A finish from the server's reply: bill with the passenger's rows, no more re-reads.
    server.rides().finish(tripId);
    // The status 3 row above has already recorded a bill, so without this the wait below would
    // pass at once.
    map.bills.clear();
    presenter->tripUpdateTick();
    ASSERT_TRUE(waitFor([&] { return !map.bills.isEmpty(); }));
    EXPECT_FALSE(map.bills.last().isEmpty());
    EXPECT_FALSE(presenter->isTripUpdateTimerRunning());
    EXPECT_FALSE(presenter->isDriverLocationTimerRunning());
}

TEST_F(UberMapPresenterTest, TheCaptainsActionsSendTheirRequests)
{
    storeSession(2, UserType::captain);
    open(true, 2);
    presenter->viewDidLoad();
    settle();

    // Without a fix: the location error's text, nothing sent.
    presenter->arrivedToPickup();
    // Both actions need a fix but word its absence differently: arrival shows the location
    // helper's own text, finishing shows a localized message.
    EXPECT_EQ(map.errors.last(),
        LocationManagerHelper::LocationError(
            LocationManagerHelper::LocationError::noLocationAvailable)
            .description());
    presenter->changeTripStatus(3);
    EXPECT_EQ(map.errors.last(), L(QStringLiteral("enable_your_location_to_finish_trip")));
    EXPECT_EQ(requestCount(QStringLiteral("/api/ArrivedToPickUpPoint")), 0);
    EXPECT_EQ(requestCount(QStringLiteral("/api/updateTripStatus")), 0);

    fix(24.6951, 46.6851);
    presenter->arrivedToPickup();
    // The flag turns true once the reply has been handled, so waiting for it covers the request as
    // well as the change to the record.
    ASSERT_TRUE(waitFor([&] { return presenter->tripDetails->isDriverArrived == true; }));
    QUrlQuery q = lastQuery(QStringLiteral("/api/ArrivedToPickUpPoint"));
    EXPECT_EQ(q.queryItemValue("TripId"), QString::number(tripId));
    EXPECT_EQ(q.queryItemValue("ArrivedLatitude").toDouble(), 24.6951);

    presenter->changeTripStatus(2);
    ASSERT_TRUE(waitFor([&] { return presenter->tripDetails->tripStatusId == 2; }));
    q = lastQuery(QStringLiteral("/api/updateTripStatus"));
    EXPECT_EQ(q.queryItemValue("statusId"), "2");
    // Starting a trip sends no position even though a fix is known; finishing, further down, sends
    // both coordinates.
    EXPECT_FALSE(q.hasQueryItem("latitude"));

    presenter->changeTripStatus(3);
    ASSERT_TRUE(waitFor([&] { return presenter->tripDetails->tripStatusId == 3; }));
    q = lastQuery(QStringLiteral("/api/updateTripStatus"));
    EXPECT_EQ(q.queryItemValue("latitude").toDouble(), 24.6951);
    EXPECT_EQ(q.queryItemValue("longitude").toDouble(), 46.6851);
    EXPECT_TRUE(map.calls.contains("bill"));
}

TEST_F(UberMapPresenterTest, CancelsFromBothSidesAndAFailureKeepsTheRecord)
{
    open();
    presenter->viewDidLoad();
    settle();
    // Scripted for one request only, so the first cancel fails and the second, with the same
    // reason, reaches the server's normal handling.
    server.scriptNext(QStringLiteral("CancelReservation"), DevServer::errorReply(400, 17));
    presenter->cancelTrip(2);
    ASSERT_TRUE(waitFor([&] { return !map.errors.isEmpty(); }));
    EXPECT_EQ(map.calls.count("popToRoot"), 0);
    EXPECT_TRUE(presenter->tripDetails.has_value());

    presenter->cancelTrip(2);
    ASSERT_TRUE(waitFor([&] { return map.calls.contains("popToRoot"); }));
    const QUrlQuery q = lastQuery(QStringLiteral("/api/CancelReservation"));
    EXPECT_EQ(q.queryItemValue("CancelReasonId"), "2");
    // The reservation id is read from the presenter's record after the cancel, so the record has
    // to survive the success as well as the failure.
    EXPECT_EQ(q.queryItemValue("reservationID"),
        QString::number(*presenter->tripDetails->passengerReservation->id));
    EXPECT_EQ(server.state().trips.trip(tripId)->value("TripStatusId").toInteger(), 7);
    EXPECT_FALSE(presenter->isDriverLocationTimerRunning());

    // The captain's cancel: the trip id as "OfferTripId".
    storeSession(2, UserType::captain);
    // A separate map is needed, since the first one already holds "popToRoot" from the passenger's
    // cancel. It is declared before its presenter and so outlives it.
    FakeRideMap captainMap;
    const qint64 second = postOffer();
    ASSERT_TRUE(server.rides().assign(second, 2));
    UberMapPresenter captain(
        TripDetailsCodableModel::fromJson(*server.state().trips.trip(second)).value(), true);
    captain.setDelegate(&captainMap);
    // The request is sent without viewDidLoad(), so a captain's cancel does not depend on timers
    // or a loaded screen.
    captain.sendCancelRequest(UberRoutes::CancelMyOfferTripForDriver(second), QString(), false);
    ASSERT_TRUE(waitFor([&] { return captainMap.calls.contains("popToRoot"); }));
    EXPECT_EQ(lastQuery(QStringLiteral("/api/CancelOfferTrip")).queryItemValue("OfferTripId"),
        QString::number(second));
}

TEST_F(UberMapPresenterTest, RouteInfoRoundsKilometresAndAFailedRoutePlacesBothEnds)
{
    open();
    // The server's route addresses refused: the Directions fallback gives the leg.
    server.scriptAlways(QStringLiteral("route"), DevReply { 500, {} });
    server.scriptNext(directionsPath, DevReply { 200, directions(2500, 419) });
    presenter->viewDidLoad();
    ASSERT_TRUE(waitFor([&] { return map.routeInfo.has_value(); }));
    // The distance is rounded to whole kilometres, the time is not: 2500 m is 2.5 km and becomes
    // 3, while 419 s divided by 60 stays about 6.9833 minutes.
    EXPECT_EQ(std::get<1>(*map.routeInfo), 3);
    EXPECT_NEAR(std::get<2>(*map.routeInfo), 6.9833, 0.001);

    // Both refused: the two end markers on a cleared map.
    map.calls.clear();
    server.scriptNext(directionsPath, DevReply { 200, R"({"status":"ZERO_RESULTS","routes":[]})" });
    // Status 1 has already drawn its leg, and a leg is drawn once. Setting the mark back to none
    // makes the update ask for the route again.
    presenter->currentDrawnRoute = DrawnRouteType::none;
    presenter->handleTripUpdate(update(1));
    ASSERT_TRUE(waitFor([&] { return map.calls.contains("destination:Destination:user_pin"); }));
    EXPECT_TRUE(map.calls.contains("clear"));
    EXPECT_TRUE(map.calls.contains("source:Source:car_icon"));
    EXPECT_FALSE(map.calls.contains("draw"));
}

TEST_F(UberMapPresenterTest, APositionWithoutBothCoordinatesIsNoPosition)
{
    open();
    // Scripted for every request, so a further poll could not slip in a complete position and move
    // the car.
    server.scriptAlways(QStringLiteral("GetCurrentLocationForDriver"),
        DevServer::modelReply(QJsonObject { { "CurrentLatitude", 24.7 } }));
    presenter->viewDidLoad();
    ASSERT_TRUE(waitFor(
        [&] { return requestCount(QStringLiteral("/api/GetCurrentLocationForDriver")) == 1; }));
    settle();
    EXPECT_TRUE(map.sourceMoves.isEmpty());
    EXPECT_FALSE(map.calls.contains("draw"));

    // The hub's position for this trip moves the car; another trip's does not.
    NotificationCenter::shared().post(AppNotificationNames::updateDriverLocation,
        QVariant::fromValue(DriverLocation { 24.71, 46.69, tripId + 1 }));
    // The check follows the post directly, with no settle(), because observers are called before
    // post() returns.
    EXPECT_TRUE(map.sourceMoves.isEmpty());
    NotificationCenter::shared().post(AppNotificationNames::updateDriverLocation,
        QVariant::fromValue(DriverLocation { 24.71, 46.69, tripId }));
    ASSERT_EQ(map.sourceMoves.size(), 1);
    // On the passenger's side a hub position moves the car under the same title the captain's
    // marker has, but with the car icon.
    EXPECT_EQ(map.calls.last(), QStringLiteral("source:Driver:car_icon"));
}

} // namespace
