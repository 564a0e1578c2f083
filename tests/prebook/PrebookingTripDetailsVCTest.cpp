/*
 * Runs the prebooking details screen against the in-process server, as the passenger who receives
 * offers and as the captain who makes them. The first fixture opens the screen, clears the request
 * log and lets a test tap a button, wait for the reload and compare both the requests and the
 * widgets. The second fixture adds a push connection and holds the server's simulated steps in a
 * list, so a test decides when the other side acts. With it one long test takes a request from
 * offer to finished trip for both roles. The last test checks that a tapped push switches the user
 * type before the screen loads. Tests sign in before opening, because the user type decides which
 * details route is asked.
 */
#include "tests/prebook/PrebookTestSupport.h"

#include "app/Coordinator.h"
#include "devserver/DevPrebookRoad.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/PushMessaging.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/ViewTag.h"
#include "platform/uikit/Window.h"
#include "prebook/AddOfferView.h"
#include "prebook/MyOfferView.h"
#include "prebook/OfferTextField.h"
#include "prebook/OffersHeader.h"
#include "prebook/PrebookDetailsPresenter.h"
#include "prebook/PrebookOfferTableViewCell.h"
#include "prebook/PrebookScreens.h"
#include "prebook/PrebookingTripDetailsVC.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/UserTaps.h"
#include "trips/TripCodeView.h"
#include "trips/TripDetailsVC.h"
#include "trips/TripsScreens.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/PriceFormat.h"
#include "ui/TableViewEmptyState.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <utility>

namespace {

struct PrebookScreenTest : PrebookServerTest {
    std::unique_ptr<Window> window;
    NavigationController* navigation = nullptr;
    // A QPointer, so it turns null when the navigation controller deletes a popped screen, and
    // alert() can test for that.
    QPointer<PrebookingTripDetailsVC> screen;

    void SetUp() override
    {
        PrebookServerTest::SetUp();
        // Without this a test would have to wait for pushes, pops and alerts to finish moving. It
        // is a global switch, so TearDown turns it back.
        Animations::setInstant(true);
        window = std::make_unique<Window>();
        navigation = new NavigationController(new ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        window.reset();
        // Controllers released with deleteLater are destroyed here, while the server and the other
        // parts of the base fixture are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Animations::setInstant(false);
        PrebookServerTest::TearDown();
    }
    void open(qint64 tripId)
    {
        screen = new PrebookingTripDetailsVC(tripId);
        navigation->pushViewController(screen, false);
        // Waits for both the request and its decoded answer, since the widgets are filled from
        // tripDetails.
        ASSERT_TRUE(
            waitFor([this] { return loadsSent() >= 1 && screen->presenter()->tripDetails; }));
        settle();
        ASSERT_TRUE(screen->presenter()->tripDetails);
        // Empties the log, so that loadsSent() and reloaded() count from zero for whatever the
        // test does next.
        server.clearRequests();
    }
    int loadsSent() const
    {
        int n = 0;
        // The shared part of the two route names is matched, so getTripDetailsForPassenger and
        // getDriverTripDetails both count as loads.
        for (const QString& line : sent())
            n += line.contains("TripDetails") ? 1 : 0;
        return n;
    }
    // Lets the in-process server's answers to the requests already sent arrive.
    void settle()
    {
        // Delayed replies are left out of the wait, so a reply the server holds back on purpose
        // does not use up the five seconds.
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    }
    // Waits for a reload to have been asked for, then for its answer.
    bool reloaded()
    {
        // The log must have been cleared before the action under test. A load left over from
        // earlier would satisfy this at once, and the widgets would be read too soon.
        const bool asked = waitFor([this] { return loadsSent() >= 1; });
        settle();
        return asked;
    }
    AlertController* alert() const
    {
        // Runs pending events first, so that an alert whose presentation is still queued is found.
        // The result is null when nothing, or something other than an alert, is presented.
        QCoreApplication::processEvents();
        return screen ? qobject_cast<AlertController*>(screen->presentedViewController()) : nullptr;
    }
    int rows() const { return screen->tableView->count(); }
    PrebookOfferTableViewCell* row(int i) const
    {
        return qobject_cast<PrebookOfferTableViewCell*>(
            screen->tableView->itemWidget(screen->tableView->item(i)));
    }
    // Puts offers on a request, as the offer route stores them.
    void seedOffers(qint64 tripId, const QByteArray& json)
    {
        // The trip must already exist, as the result is dereferenced unchecked. Any offers it had
        // are replaced, and a screen that is already open sees the change after its next load.
        QJsonObject trip = *server.state().trips.trip(tripId);
        trip.insert("PrebookingOffers", QJsonDocument::fromJson(json).array());
        server.state().trips.put(trip);
    }
};

// The second cost of each offer is the first with 15 % added: 260 gives 299 and 240 gives 276. The
// second driver has no TotalRate, so a row must also cope with a missing rating.
const QByteArray twoOffers = R"([
  {"Id":5001,"DriverId":2,"TripId":2001,"PassengerId":1,"OfferCost":260,"OfferCostWithCommission":299,
   "PrebookingOfferStatusId":1,"Driver":{"Id":2,"Name":"Fahad Al-Qahtani","TotalRate":4.8,"TotalCount":25}},
  {"Id":5002,"DriverId":8,"TripId":2001,"PassengerId":1,"OfferCost":240,"OfferCostWithCommission":276,
   "PrebookingOfferStatusId":1,"Driver":{"Id":8,"Name":"Majed Al-Shehri","TotalCount":4}}])";

TEST_F(PrebookScreenTest, PassengerAcceptsAnOffer)
{
    signIn(sara, UserType::passenger);
    seedOffers(saraOpenRequest, twoOffers);
    open(saraOpenRequest);
    EXPECT_EQ(screen->tripCodeView->tripCodeLabel->text(), "#2001");
    EXPECT_EQ(screen->paymentLabel->text(), L("Cash"));
    EXPECT_EQ(screen->offersHeader->sectionNameLabel->text(), L("Offers"));
    EXPECT_EQ(screen->offersHeader->offersCountLabel->text(), "2");
    ASSERT_EQ(rows(), 2);
    // The rows keep the server's order, so row 1 is offer 5002, the one accepted below.
    EXPECT_EQ(row(1)->captainNameLabel->text(), "Majed Al-Shehri");
    EXPECT_FALSE(screen->offersCard->isHidden());
    EXPECT_TRUE(screen->addOfferView->isHidden());
    EXPECT_TRUE(screen->myOfferView->isHidden());
    EXPECT_FALSE(screen->cancelOrRejectTripButton->isHidden());
    EXPECT_TRUE(screen->tripDetailsButton->isHidden());

    // A tap needs its target in view, and the second row may lie below the visible part of the
    // page.
    ASSERT_TRUE(UserTaps::scrollTo(row(1)->acceptButton));
    ASSERT_TRUE(UserTaps::tap(row(1)->acceptButton));
    ASSERT_TRUE(reloaded());
    // The whole list is compared: accepting sends one request and then one reload, with nothing in
    // between.
    EXPECT_EQ(sent(),
        (QStringList { "GET AcceptPrebookingOffer?PrebookingOfferId=5002",
            "GET getTripDetailsForPassenger?tripId=2001" }));
    EXPECT_FALSE(alert()); // accepting asks nothing
    // The reload leaves just the accepted offer, now without its buttons, and the way to the trip
    // takes the place of the cancel button.
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(row(0)->captainNameLabel->text(), "Majed Al-Shehri");
    EXPECT_TRUE(row(0)->buttonsStackView->isHidden());
    EXPECT_FALSE(screen->tripDetailsButton->isHidden());
    EXPECT_TRUE(screen->cancelOrRejectTripButton->isHidden());

    const int depth = navigation->viewControllers().size();
    ASSERT_TRUE(UserTaps::tap(screen->tripDetailsButton));
    EXPECT_EQ(navigation->viewControllers().size(), depth + 1);
    EXPECT_TRUE(navigation->viewControllers().last()->hidesBottomBarWhenPushed());
}

TEST_F(PrebookScreenTest, PassengerWithoutOffersCancels)
{
    signIn(sara, UserType::passenger);
    open(saraOpenRequest);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(screen->offersHeader->offersCountLabel->text(), "0");
    bool tagged = false;
    // The empty state is recognised by its view tag, as it is not a row and rows() stays 0.
    for (QWidget* child : screen->tableView->findChildren<QWidget*>())
        tagged = tagged || viewTag(child) == TableViewEmptyState::backgroundTag;
    EXPECT_TRUE(tagged);

    // "Cancel" sends nothing; "ok" cancels, pops and tells the offers tab.
    ASSERT_TRUE(UserTaps::scrollTo(screen->cancelOrRejectTripButton));
    ASSERT_TRUE(UserTaps::tap(screen->cancelOrRejectTripButton));
    ASSERT_TRUE(waitFor([this] { return alert() != nullptr; }));
    EXPECT_EQ(alert()->message(), L("cancel_prebook_request"));
    // Actions are addressed by position: 0 confirms and 1 backs out. Reordering them in the alert
    // would swap the two halves of this test.
    alert()->triggerAction(1);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(sent().isEmpty());

    ASSERT_TRUE(UserTaps::tap(screen->cancelOrRejectTripButton));
    ASSERT_TRUE(waitFor([this] { return alert() != nullptr; }));
    alert()->triggerAction(0);
    // One controller left means the details screen was popped and the plain root is showing.
    ASSERT_TRUE(waitFor([this] { return navigation->viewControllers().size() == 1; }));
    // Cancelling sends no reload, because the screen is gone by then.
    EXPECT_EQ(sent(), QStringList { "GET cancelPrebookingTrip?PrebookingTripId=2001" });
    EXPECT_EQ(notifications,
        QStringList { AppNotificationNames::refreshPrebookingForPassengerNotification });
}

TEST_F(PrebookScreenTest, CaptainOffersSeesHisOfferAndWithdrawsIt)
{
    signIn(fahad, UserType::captain);
    open(norasCheapRequest);
    EXPECT_TRUE(screen->offersCard->isHidden());
    EXPECT_FALSE(screen->addOfferView->isHidden());
    EXPECT_TRUE(screen->myOfferView->isHidden());
    // The hint is built from the trip's own amount, 100 for this request.
    EXPECT_EQ(screen->addOfferView->hintLabel->text(), maxTripOfferText(100));

    // Editing ends with a text that is no number: no amount, nothing sent.
    screen->addOfferView->didEndEditing("1,5");
    ASSERT_TRUE(UserTaps::scrollTo(screen->addOfferView->addOfferButton));
    ASSERT_TRUE(UserTaps::tap(screen->addOfferView->addOfferButton));
    EXPECT_FALSE(screen->presenter()->driverFees);
    EXPECT_TRUE(sent().isEmpty());
    // An empty field: nothing sent and nothing shown.
    screen->addOfferView->didEndEditing("");
    ASSERT_TRUE(UserTaps::tap(screen->addOfferView->addOfferButton));
    EXPECT_FALSE(screen->presenter()->driverFees);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(alert(), nullptr);

    // Arabic-Indic digits read as the same amount.
    screen->addOfferView->didEndEditing(QString::fromUtf8("٩٠"));
    EXPECT_EQ(screen->presenter()->driverFees, 90);
    ASSERT_TRUE(UserTaps::tap(screen->addOfferView->addOfferButton));
    ASSERT_TRUE(waitFor([this] { return alert() != nullptr; }));
    EXPECT_EQ(alert()->title(), L("trip_cost_alert_title"));
    // 90 with 15 % added is 103.50, the price the passenger would see.
    EXPECT_TRUE(alert()->message().contains("103.50 SAR"));
    alert()->triggerAction(1); // edit: nothing more is sent
    ASSERT_TRUE(server.waitIdle());
    // The one request was sent before the alert appeared, so choosing to edit adds none. Focus
    // then returns to the field.
    EXPECT_EQ(sent().size(), 1);
    EXPECT_TRUE(screen->addOfferView->offerTextField->hasFocus());

    // The field being edited holds the amount: sending ends editing with its text.
    server.clearRequests();
    // The text is set without ending the edit, so the amount has to be picked up by the tap
    // itself.
    screen->addOfferView->offerTextField->setText("90");
    ASSERT_TRUE(UserTaps::tap(screen->addOfferView->addOfferButton));
    ASSERT_TRUE(waitFor([this] { return alert() != nullptr; }));
    alert()->triggerAction(0);
    ASSERT_TRUE(reloaded());
    // Index 0 is the request made before the alert, so the offer itself comes second, ahead of the
    // reload.
    EXPECT_TRUE(sent().at(1).startsWith("POST AddPrebookingOffer"));
    EXPECT_TRUE(screen->addOfferView->isHidden());
    // The reload shows the captain's own offer in place of the entry form; withdrawing it below
    // swaps them back.
    EXPECT_FALSE(screen->myOfferView->isHidden());
    EXPECT_EQ(screen->myOfferView->offerStatusLabel->text(), "Pending");
    EXPECT_EQ(screen->myOfferView->arrangedSubviews().size(), 3);

    server.clearRequests();
    ASSERT_TRUE(UserTaps::scrollTo(screen->myOfferView->deleteOfferButton));
    ASSERT_TRUE(UserTaps::tap(screen->myOfferView->deleteOfferButton));
    ASSERT_TRUE(waitFor([this] { return alert() != nullptr; }));
    EXPECT_EQ(alert()->message(), L("cancel_prebook_offer"));
    alert()->triggerAction(0);
    ASSERT_TRUE(reloaded());
    EXPECT_TRUE(sent().first().startsWith("GET DeleteMyPrebookingOffer"));
    EXPECT_FALSE(screen->addOfferView->isHidden());
    EXPECT_TRUE(screen->myOfferView->isHidden());
}

TEST_F(PrebookScreenTest, TableHeightObserverAndPull)
{
    signIn(sara, UserType::passenger);
    open(saraOpenRequest);
    screen->tableContentHeightChanged(300);
    // A reported height of 1 must not replace the 300 measured before, or the table would collapse
    // to almost nothing.
    screen->tableContentHeightChanged(1);
    EXPECT_EQ(screen->tableViewHeightConstraint, 300);
    const int adds = screen->observerAdds;
    // Setting the same controllers again makes the screen appear a second time. The count must
    // stay the same, or one height change would be observed twice.
    navigation->setViewControllers(navigation->viewControllers(), false); // appears again
    EXPECT_EQ(screen->observerAdds, adds);

    screen->refreshData();
    EXPECT_TRUE(screen->isRefreshing());
    ASSERT_TRUE(reloaded());
    EXPECT_EQ(loadsSent(), 1);
    // The indicator runs on the test clock for 3000 ms and does not stop when the answer arrives:
    // it still shows at 2999 and is gone one millisecond later.
    clock.advance(2999);
    EXPECT_TRUE(screen->isRefreshing());
    clock.advance(1);
    EXPECT_FALSE(screen->isRefreshing());
}

} // namespace

namespace {

// The road's simulated sides with their steps held by the test instead of timers, and one
// push connection whose token both signed-in users registered.
struct PrebookRoadTest : PrebookScreenTest {
    // Pairs of a delay in milliseconds and the action that would have run after it.
    QList<QPair<int, std::function<void()>>> steps;
    FakeLocationBackend location;
    std::unique_ptr<QSignalSpy> pushes;

    void SetUp() override
    {
        PrebookScreenTest::SetUp();
        // Both sets are installed because a routed push opens the prebooking screen and its trip
        // button opens the trip details screen.
        PrebookScreens::install();
        TripsScreens::install();
        LocationManagerHelper::shared().reset();
        // The server hands its simulated steps to this scheduler, which stores them instead of
        // starting timers. Nothing happens on the other side until runSteps() is called.
        server.prebook().simulate(server, [this](int ms, std::function<void()> step) {
            steps.append({ ms, std::move(step) });
        });
        PushMessaging& push = PushMessaging::shared();
        push.reset();
        // The address and the spy are in place before the device token is set, so registration
        // goes to the in-process server and no early payload is missed.
        push.setServiceUrl(
            QUrl(QStringLiteral("ws://127.0.0.1:%1/__services/push").arg(server.port())));
        pushes = std::make_unique<QSignalSpy>(&push, &PushMessaging::payloadReceived);
        push.setApnsToken(QByteArray::fromHex("0a0b"));
        // Registration takes a round trip, and the token is dereferenced just below, so it must
        // have arrived first.
        ASSERT_TRUE(
            waitFor([] { return PushMessaging::shared().registrationToken().has_value(); }));
        // With one token for both users, pushes meant for either arrive at the same spy, and a
        // test can change user without connecting again.
        for (int user : { sara, fahad })
            server.state().notifications.addDeviceToken(user, *push.registrationToken());
    }
    void TearDown() override
    {
        // The spy is dropped before the shared push object it watches is reset.
        pushes.reset();
        PushMessaging::shared().reset();
        LocationManagerHelper::shared().reset();
        PrebookScreenTest::TearDown();
    }
    QList<int> delays() const
    {
        QList<int> out;
        for (const auto& step : steps)
            out << step.first;
        return out;
    }
    void runSteps()
    {
        // The list is emptied before the steps run. A step that schedules another then adds to the
        // fresh list instead of changing the one being walked.
        const auto due = std::exchange(steps, {});
        for (const auto& step : due)
            step.second();
    }
    // The trip ids of the signed-in user's first page of current trips of the kind.
    QList<qint64> currentTrips(TripTypesApis::Case kind)
    {
        PassengerTripsPresenter list(true, kind);
        list.getTrips();
        // The presenter clears isLoadMore when its page has arrived. On a timeout the list comes
        // back empty, so a contains() check fails instead of hanging.
        if (!waitFor([&list] { return !list.isLoadMore; }))
            return {};
        QList<qint64> ids;
        for (int row = 0; row < list.rowCount(); ++row)
            ids << list.tripIdAt(row).value_or(0);
        return ids;
    }
    QList<QPair<qint64, qint64>> pushed() const
    {
        QList<QPair<qint64, qint64>> out; // (type, trip)
        for (const QList<QVariant>& args : *pushes) {
            // The payload is the signal's first argument. A key missing from it reads as 0.
            const QVariantMap info = args.first().toMap();
            out << qMakePair(
                info.value("NotificationType").toLongLong(), info.value("TripId").toLongLong());
        }
        return out;
    }
};

TEST_F(PrebookRoadTest, BothRoadsWithTheSimulatedSides)
{
    // The seeded request gets its offers once its passenger first reads it.
    signIn(sara, UserType::passenger);
    open(saraOpenRequest);
    EXPECT_EQ(delays(), (QList<int> { 8000, 20000 }));
    // Throws the two steps away unrun, so the list shows whether the second read schedules them
    // again. It must not, or each refresh would bring more offers.
    steps.clear();
    screen->refreshData();
    ASSERT_TRUE(reloaded());
    EXPECT_TRUE(steps.isEmpty());
    navigation->popViewController(false);

    // A new request of his, as the request route stores it: both captains offer on it.
    QJsonObject request = *server.state().trips.trip(saraOpenRequest);
    // A copy under a new id counts as a request not read before, so its first load schedules the
    // steps afresh.
    request.insert("TripId", 2101);
    server.state().trips.put(request);
    open(2101);
    navigation->popViewController(false);
    ASSERT_EQ(delays(), (QList<int> { 8000, 20000 }));
    runSteps();
    ASSERT_TRUE(waitFor([this] { return pushes->size() == 2; }));
    // Both pushes are type 4 for the new trip, one for each captain's offer.
    EXPECT_EQ(pushed(), (QList<QPair<qint64, qint64>> { { 4, 2101 }, { 4, 2101 } }));

    // Tapping the push opens the screen; he takes the cheaper offer.
    server.clearRequests();
    Coordinator::routeNotification(2101, 4, navigation);
    screen = qobject_cast<PrebookingTripDetailsVC*>(navigation->topViewController());
    ASSERT_TRUE(screen);
    // The routed screen loads by itself and open() is not used here, so the test waits for the
    // rows.
    ASSERT_TRUE(waitFor([this] { return rows() == 2; }));
    EXPECT_EQ(row(0)->offerPriceLabel->text(), formatPrice(345)); // 300 with 15 %
    EXPECT_EQ(row(1)->offerPriceLabel->text(), formatPrice(379.5)); // 330 with 15 %
    // Drops the first load from the log, so that reloaded() waits for the one that follows the
    // acceptance.
    server.clearRequests();
    ASSERT_TRUE(UserTaps::tap(row(0)->acceptButton));
    ASSERT_TRUE(reloaded());
    EXPECT_EQ(screen->presenter()->tripDetails->tripStatusId, 1);
    EXPECT_EQ(screen->presenter()->tripDetails->passengerReservation->statusId, 2);
    EXPECT_FALSE(screen->tripDetailsButton->isHidden());
    navigation->popViewController(false);
    // The accepted request now counts among the passenger's current trips, read through the
    // presenter rather than from the server's state.
    EXPECT_TRUE(currentTrips(TripTypesApis::getTripsForPassenger).contains(2101));

    // The captain offers on the sample passenger's request, who accepts 15 s later.
    signIn(fahad, UserType::captain);
    // Forgets the two offer pushes, so the count below starts from zero for the captain's half.
    pushes->clear();
    open(norasCheapRequest);
    screen->addOfferView->didEndEditing("95");
    // Called with true, the offer goes out without the cost alert, which nobody here would answer.
    screen->presenter()->submitOffer(true);
    ASSERT_TRUE(reloaded());
    ASSERT_TRUE(server.waitIdle());
    // The earlier steps were taken by runSteps(), so this is the whole list: the captain's reading
    // of the request schedules nothing, his offer one step.
    ASSERT_EQ(delays(), QList<int> { 15000 });
    runSteps();
    ASSERT_TRUE(waitFor([this] { return pushes->size() == 1; }));
    EXPECT_EQ(pushed().first(), qMakePair(qint64(9), norasCheapRequest));

    server.clearRequests();
    screen->refreshData();
    ASSERT_TRUE(reloaded());
    EXPECT_EQ(screen->myOfferView->offerStatusLabel->text(), "Accepted");
    // An accepted offer can no longer be withdrawn, unlike the pending one in the earlier test.
    EXPECT_TRUE(screen->myOfferView->deleteOfferButton->isHidden());
    ASSERT_FALSE(screen->tripDetailsButton->isHidden());
    EXPECT_TRUE(currentTrips(TripTypesApis::getTripsForDriver).contains(norasCheapRequest));

    // His trip details open the trip, which he starts and finishes.
    server.clearRequests();
    ASSERT_TRUE(UserTaps::scrollTo(screen->tripDetailsButton));
    ASSERT_TRUE(UserTaps::tap(screen->tripDetailsButton));
    auto* details = qobject_cast<TripDetailsVC*>(navigation->topViewController());
    ASSERT_TRUE(details);
    ASSERT_TRUE(waitFor([details] { return details->presenter()->tripDetails.has_value(); }));
    // Permission and a last position are set before arrival is reported, so the trip actions find
    // a location without a real device.
    location.status = LocationBackend::authorizedWhenInUse;
    LocationManagerHelper::shared().lastKnownLocation = Location(21.54, 39.17);
    // Reads the status from the server's stored trip, so the waits below end when the change has
    // been stored and not merely shown.
    auto status = [this] {
        return server.state().trips.trip(norasCheapRequest)->value("TripStatusId").toInt();
    };
    // The steps follow the trip's order, arrival, then 2, then 3, and each is waited for before
    // the next is sent.
    details->presenter()->reportArrival();
    ASSERT_TRUE(waitFor([this] {
        return server.state().trips.trip(norasCheapRequest)->value("IsDriverArrived").toBool();
    }));
    details->presenter()->updateTripStatus(2);
    ASSERT_TRUE(waitFor([&] { return status() == 2; }));
    details->presenter()->updateTripStatus(3);
    ASSERT_TRUE(waitFor([&] { return status() == 3; }));
}

} // namespace

namespace {

TEST_F(PrebookScreenTest, PushesOpenTheScreenInTheirMode)
{
    PrebookScreens::install();
    struct Case {
        qint64 code;
        // The type before is the opposite of the one expected after, so a case passes when routing
        // itself switches the mode.
        UserType before, after;
        const char* route;
    };
    for (const Case& c :
        { Case { 4, UserType::captain, UserType::passenger, "getTripDetailsForPassenger" },
            Case { 9, UserType::passenger, UserType::captain, "getDriverTripDetails" } }) {
        // Code 4 is tried with the passenger and code 9 with the captain, each signed in under the
        // wrong type at first.
        signIn(c.code == 4 ? sara : fahad, c.before);
        server.clearRequests();
        Coordinator::routeNotification(saraOpenRequest, c.code, navigation);
        EXPECT_EQ(AppUser::shared().userType(), c.after) << c.code;
        auto* top = qobject_cast<PrebookingTripDetailsVC*>(navigation->topViewController());
        ASSERT_TRUE(top) << c.code;
        EXPECT_TRUE(top->hidesBottomBarWhenPushed());
        // The request is enough here. Its route shows that the type was switched before the load,
        // and the answer is not looked at.
        ASSERT_TRUE(waitFor([&] { return !sent().isEmpty(); }));
        EXPECT_EQ(sent().first(), QStringLiteral("GET %1?tripId=2001").arg(c.route)) << c.code;
        navigation->popViewController(false);
    }
}

} // namespace
