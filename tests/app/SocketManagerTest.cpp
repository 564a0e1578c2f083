// The realtime trip hub manager against the devserver's hub, in process. The
// reconnection waits run on the manual clock.
#include "app/SocketManager.h"

#include "app/core/AppNotificationNames.h"
#include "auth/core/AppUser.h"
#include "devserver/DevHub.h"
#include "devserver/DevServer.h"
#include "net/KeychainService.h"
#include "net/NetHooks.h"
#include "platform/KeychainStore.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "prebook/OfferTripPopupVC.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every console line written while it lives; the hub manager's own lines apart.
class LogCapture {
public:
    // Qt's message handler is a plain function with no object attached, so the lists are static
    // and are emptied here for each test. Two captures alive together would share them.
    LogCapture()
    {
        lines().clear();
        all().clear();
        previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Puts back the handler that was active before, so later output goes where it went earlier.
    ~LogCapture() { qInstallMessageHandler(previous); }
    static QStringList& lines()
    {
        static QStringList list;
        return list;
    }
    static QStringList& all()
    {
        static QStringList list;
        return list;
    }
    // Counts whole lines that are equal to the text; use hasPrefix() where the end of the line
    // varies, as with error texts.
    int count(const QString& line) const { return static_cast<int>(lines().count(line)); }
    bool hasPrefix(const QString& prefix) const
    {
        for (const QString& line : lines())
            if (line.startsWith(prefix))
                return true;
        return false;
    }

private:
    // Takes the message without passing it on to the previous handler, so nothing logged during a
    // test is printed. A line of the hub category lands in both lists, others in all() only.
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        all() << message;
        if (context.category && qstrcmp(context.category, "tavro.signalr") == 0)
            lines() << message;
    }
    QtMessageHandler previous = nullptr;
};

UserModel userWithToken(const QString& token)
{
    UserModel user;
    user.id = 7;
    user.name = QStringLiteral("Faisal");
    Token t;
    t.accessToken = token;
    user.token = QList<Token> { t };
    return user;
}

// Joins the shared SocketManager, AppUser and hooks to a server, clock and keychain that live for
// one test. As the manager is a singleton, whatever a test leaves in it would reach the next one
// unless TearDown() resets it.
class SocketManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        clock.installAsShared();
        KeychainStore::setShared(keychain);
        // Comes after the keychain swap, so the shared user is read again with this test's stores
        // in place.
        AppUser::shared().reload();
        // Logging out resets the manager only because of this second step; the logout test depends
        // on it.
        AppUser::setLogoutSteps({ {}, [] { SocketManager::shared().reset(); } });
        // The hook captures a copy of the text and so does not refer back to the fixture.
        const QString origin = server.origin();
        NetHooks hooks;
        hooks.apiOrigin = [origin] { return origin; };
        NetHooks::install(hooks);
    }
    void TearDown() override
    {
        manager.reset();
        // The dropped connection goes while this test's clock still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppUser::setLogoutSteps({});
        AppUser::shared().reload();
        NetHooks::install({});
        KeychainStore::setShared(nullptr);
    }

    // Only stores the user. The manager is not started by a login here, so tests call start()
    // themselves.
    void login(const QString& token) { AppUser::shared().saveUser(userWithToken(token)); }
    // Waits until both ends agree: the manager is connected and subscribed, and the server counts
    // exactly one client. A test that reconnects therefore first waits for the old client to
    // leave, or the count could briefly be met by the wrong connection.
    bool connected()
    {
        return waitFor([&] {
            return manager.connectionState() == SocketManager::ConnectionState::connected
                && manager.isSubscribedToEvents() && server.hub().clientCount() == 1;
        });
    }
    // Each attempt to connect shows up as one negotiate request, refused attempts included, so
    // this serves as the count of attempts since the test began.
    int negotiateCount() const { return server.requestsTo("/tripHub/negotiate").size(); }
    // Requires a single pending timer that is due in exactly this many milliseconds, so a stray
    // second timer fails the wait too.
    bool waitingFor(qint64 ms)
    {
        return waitFor([&] { return clock.nextDueIn() == ms && clock.pendingCount() == 1; });
    }

    TestDefaults defaults;
    // Kept here as well as in the shared store, so a test can take an entry away behind the user's
    // back.
    std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    DevServer server;
    ManualClock clock;
    // Set up with the fixture's members, hence already capturing when SetUp() runs.
    LogCapture log;
    SocketManager& manager = SocketManager::shared();
};

// Counts what the hub posts while it lives.
struct Posts {
    // The observers are registered for the owner object and their callbacks write into this
    // struct, so it has to stay where it was built.
    Posts()
    {
        NotificationCenter::shared().addObserver(&owner, AppNotificationNames::updateTripStatus,
            [this](const Notification& n) { updates << n.object; });
        NotificationCenter::shared().addObserver(&owner, AppNotificationNames::updateDriverLocation,
            [this](const Notification& n) { locations << n.object; });
    }
    QObject owner;
    QVariantList updates;
    QVariantList locations;
};

} // namespace

TEST_F(SocketManagerTest, StartsOnlyForALoggedInUserWithItsToken)
{
    manager.start();
    EXPECT_EQ(manager.hubConnection(), nullptr);
    // An absent request can be claimed only once the server has had time to receive one; the same
    // wait stands before the other checks that nothing happened.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(negotiateCount(), 0);
    EXPECT_TRUE(log.lines().isEmpty());

    const QString token = QStringLiteral("tok-5c81e2");
    login(token);
    manager.start();
    ASSERT_NE(manager.hubConnection(), nullptr);
    EXPECT_EQ(manager.hubConnection()->url().path(), "/tripHub");
    // Holds right after the call, since the negotiation needs the event loop and that has not run
    // yet.
    EXPECT_EQ(manager.connectionState(), SocketManager::ConnectionState::connecting);
    // A second start while the first is under way is refused with the state's name.
    manager.start();
    EXPECT_EQ(log.lines(),
        (QStringList { "SignalR: 🔌 Starting SignalR connection...",
            "SignalR: ⚠️ Hub already connecting, skipping start()" }));

    ASSERT_TRUE(connected());
    // One header in the list means one connection, so the refused second start opened nothing of
    // its own.
    EXPECT_EQ(
        server.hub().authorizationHeaders(), (QList<QByteArray> { "Bearer " + token.toUtf8() }));
    EXPECT_EQ(negotiateCount(), 1);
    EXPECT_TRUE(log.hasPrefix("SignalR: ✅ connectionDidOpen : "));
    // The open line ends with a value from the connection; "nil" there would mean that it was
    // logged before one was known.
    EXPECT_EQ(log.count("SignalR: ✅ connectionDidOpen : nil"), 0);
    manager.start();
    EXPECT_EQ(log.lines().last(), "SignalR: ⚠️ Hub already connected, skipping start()");

    // Neither the manager nor the hub client's debug output carries the credential.
    ASSERT_FALSE(log.all().isEmpty());
    // The list is first checked to hold something, because this loop would pass on an empty one.
    for (const QString& line : log.all())
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
}

TEST_F(SocketManagerTest, WithoutATokenConnectsWithoutAuthorization)
{
    server.hub().setRequireAuthorization(false);
    AppUser::shared().saveUser(userWithToken(QStringLiteral("tok-x")));
    // The token goes from the keychain while the user stays logged in. This shows that the manager
    // takes the credential from the keychain and that a missing one does not stop it from
    // connecting.
    keychain->remove(KeychainService::tokenService, KeychainService::userTokenKey);
    ASSERT_TRUE(AppUser::shared().isLogin());
    manager.start();
    ASSERT_TRUE(connected());
    // The hub notes an entry for a connection without the header too, so one empty entry means one
    // anonymous connection.
    EXPECT_EQ(server.hub().authorizationHeaders(), (QList<QByteArray> { QByteArray() }));
}

TEST_F(SocketManagerTest, AnOriginThatIsNoURLBuildsNothing)
{
    NetHooks hooks;
    hooks.apiOrigin = [] { return QStringLiteral("not a url"); };
    NetHooks::install(hooks);
    login(QStringLiteral("tok-1"));
    // Called twice on purpose: had the first call left a connecting state behind, the second would
    // log that it was skipped, and the empty log below would catch it.
    manager.start();
    manager.start();
    EXPECT_EQ(manager.hubConnection(), nullptr);
    EXPECT_EQ(manager.connectionState(), SocketManager::ConnectionState::disconnected);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(SocketManagerTest, StopThenStartRegistersTheHandlersAgain)
{
    login(QStringLiteral("tok-1"));
    manager.start();
    ASSERT_TRUE(connected());
    // Remembered to show that stop() keeps the connection object and the next start() reuses it,
    // unlike reset(), which drops it.
    HubConnection* first = manager.hubConnection();

    manager.stop();
    EXPECT_EQ(manager.hubConnection(), first);
    EXPECT_EQ(manager.connectionState(), SocketManager::ConnectionState::disconnected);
    EXPECT_FALSE(manager.isSubscribedToEvents());
    // Both lines are there as soon as stop() returns; the closing is reported without a turn of
    // the event loop.
    EXPECT_EQ(log.lines().mid(log.lines().size() - 2),
        (QStringList {
            "SignalR: 🛑 Disconnecting from hub", "SignalR: 🛑 connectionDidClose normally" }));
    // The server notices the close later than the manager does, and connected() accepts only one
    // client, so the old one has to be gone first.
    ASSERT_TRUE(waitFor([&] { return server.hub().clientCount() == 0; }));

    manager.start();
    ASSERT_TRUE(connected());
    EXPECT_EQ(manager.hubConnection(), first);
    // The same token: the header stays with the connection object.
    EXPECT_EQ(server.hub().authorizationHeaders(),
        (QList<QByteArray> { "Bearer tok-1", "Bearer tok-1" }));

    // Registered again, not twice: one message, one post.
    Posts posts;
    // If the handlers had been added a second time without the first set being removed, this one
    // message would be posted twice.
    server.hub().send(SocketManager::receiveTripUpdate,
        { QJsonObject { { "TripId", 3 }, { "TripStatusId", 2 } } });
    ASSERT_TRUE(waitFor([&] { return posts.updates.size() == 1; }));
    // Gives a second post time to arrive; without this wait the count of 1 would hold simply
    // because it was checked early.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(posts.updates.size(), 1);
}

TEST_F(SocketManagerTest, AStopRightAfterStartKeepsTheConnectionClosed)
{
    login(QStringLiteral("tok-1"));
    manager.start();
    // Called before the event loop runs, so the connection is called off before its first request
    // is sent and the negotiate count stays 0.
    manager.stop();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(negotiateCount(), 0);
    EXPECT_EQ(manager.connectionState(), SocketManager::ConnectionState::disconnected);
    // The cancelled attempt must leave nothing behind that would make a later start count as
    // already connecting.
    manager.start();
    EXPECT_TRUE(connected());
}

TEST_F(SocketManagerTest, AfterTheServerClosesTheSameObjectReopensWithItsHandlers)
{
    login(QStringLiteral("tok-1"));
    manager.start();
    ASSERT_TRUE(connected());
    HubConnection* first = manager.hubConnection();
    // A close announced by the server ends in the disconnected state with no automatic retry,
    // while dropAll(), used in the retry test, leads to reconnecting.
    server.hub().closeAll(QStringLiteral("server going down"));
    ASSERT_TRUE(waitFor(
        [&] { return manager.connectionState() == SocketManager::ConnectionState::disconnected; }));
    EXPECT_TRUE(log.hasPrefix("SignalR: ❌ connectionDidClose with error : "));
    // A close keeps the subscription: no new registration is needed.
    EXPECT_TRUE(manager.isSubscribedToEvents());

    manager.start();
    ASSERT_TRUE(connected());
    EXPECT_EQ(manager.hubConnection(), first);
    Posts posts;
    // The subscription flag alone does not show that the handlers still work; a message that
    // arrives through the reopened connection does.
    server.hub().send(SocketManager::receiveDriverLocation,
        { QJsonObject { { "Latitude", 24.7 }, { "Longitude", 46.6 }, { "TripId", 9 } } });
    ASSERT_TRUE(waitFor([&] { return posts.locations.size() == 1; }));
}

TEST_F(SocketManagerTest, LogoutThenLoginConnectsWithTheNewToken)
{
    login(QStringLiteral("tok-first"));
    manager.start();
    ASSERT_TRUE(connected());
    const int linesBefore = static_cast<int>(log.lines().size());

    // Runs the logout step set in SetUp(), which resets the manager: the object is gone at once
    // and the subscription with it.
    AppUser::shared().logout();
    EXPECT_EQ(manager.hubConnection(), nullptr);
    EXPECT_EQ(manager.connectionState(), SocketManager::ConnectionState::disconnected);
    EXPECT_FALSE(manager.isSubscribedToEvents());
    // A reset writes nothing.
    EXPECT_EQ(log.lines().size(), linesBefore);
    ASSERT_TRUE(waitFor([&] { return server.hub().clientCount() == 0; }));

    // With nobody logged in this does nothing, so the old credential cannot be used for another
    // connection.
    manager.start();
    EXPECT_EQ(manager.hubConnection(), nullptr);
    login(QStringLiteral("tok-second"));
    manager.start();
    ASSERT_TRUE(connected());
    // The second header proves that a new connection object was built, as a reused one would have
    // kept sending tok-first.
    EXPECT_EQ(server.hub().authorizationHeaders(),
        (QList<QByteArray> { "Bearer tok-first", "Bearer tok-second" }));
}

TEST_F(SocketManagerTest, PostsTripUpdatesAndDriverPositions)
{
    login(QStringLiteral("tok-1"));
    manager.start();
    ASSERT_TRUE(connected());
    Posts posts;

    server.hub().send(SocketManager::receiveTripUpdate,
        { QJsonObject { { "TripId", 41 }, { "TripStatusId", 3 } } });
    ASSERT_TRUE(waitFor([&] { return posts.updates.size() == 1; }));
    ASSERT_TRUE(posts.updates[0].canConvert<UpdateTripForHub>());
    UpdateTripForHub expected;
    expected.tripId = 41;
    expected.tripStatusId = 3;
    EXPECT_EQ(posts.updates[0].value<UpdateTripForHub>(), expected);
    // The status is logged as an optional value: 3 reads as Optional(3), and the next message,
    // which has no TripStatusId, reads as nil.
    EXPECT_EQ(log.lines().last(), "SignalR: Received trip Update: Optional(3)");

    // An update may leave out TripId and TripStatusId and still count as a valid record, so it is
    // posted like the first.
    server.hub().send(
        SocketManager::receiveTripUpdate, { QJsonObject { { "IsDriverArrived", true } } });
    ASSERT_TRUE(waitFor([&] { return posts.updates.size() == 2; }));
    EXPECT_EQ(log.lines().last(), "SignalR: Received trip Update: nil");

    // Arguments that are not the handler's record are dropped.
    const QJsonObject badUpdates[] = {
        { { "TripId", "41" } },
        { { "TripCostCalculatorResponse", QJsonObject { { "RealCost", "12" } } } },
    };
    // Both records hold text where a number belongs: TripId is "41" in one, the nested RealCost is
    // "12" in the other. One wrong member, even a nested one, drops the whole update.
    for (const QJsonObject& bad : badUpdates)
        server.hub().send(SocketManager::receiveTripUpdate, { bad });
    // A position without TripId is dropped, in contrast to an update without it. The complete
    // position sent next serves as a marker: once it is posted, the bad messages before it have
    // been dealt with.
    server.hub().send(SocketManager::receiveDriverLocation,
        { QJsonObject { { "Latitude", 24.7 }, { "Longitude", 46.6 } } });
    server.hub().send(SocketManager::receiveDriverLocation,
        { QJsonObject { { "Latitude", 24.7 }, { "Longitude", 46.6 }, { "TripId", 41 } } });
    ASSERT_TRUE(waitFor([&] { return posts.locations.size() == 1; }));
    EXPECT_EQ(posts.updates.size(), 2);
    EXPECT_EQ(posts.locations[0].value<DriverLocation>(), (DriverLocation { 24.7, 46.6, 41 }));
    EXPECT_EQ(log.lines().last(), "SignalR: ReceiveDriverLocation : 24.7 , 46.6");

    // Positions keep every digit, and whole degrees read as the platform writes them.
    const struct {
        double latitude, longitude;
        const char* line;
    } positions[] = {
        { 24.713614, 46.675296, "SignalR: ReceiveDriverLocation : 24.713614 , 46.675296" },
        { -21, 39.0, "SignalR: ReceiveDriverLocation : -21.0 , 39.0" },
    };
    for (const auto& p : positions) {
        SCOPED_TRACE(p.line);
        // Counting from the current size keeps each round independent of the posts before it; the
        // line is compared after the post has come.
        const qsizetype before = posts.locations.size();
        server.hub().send(SocketManager::receiveDriverLocation,
            { QJsonObject {
                { "Latitude", p.latitude }, { "Longitude", p.longitude }, { "TripId", 41 } } });
        ASSERT_TRUE(waitFor([&] { return posts.locations.size() == before + 1; }));
        EXPECT_EQ(log.lines().last(), QString::fromUtf8(p.line));
    }
}

TEST_F(SocketManagerTest, AnOfferOpensThePopupOnTheTopMostScreenInCaptainModeOnly)
{
    // Without this, showing the popup could depend on animation time, which this test does not
    // advance.
    Animations::setInstant(true);
    login(QStringLiteral("tok-1"));
    AppUser::shared().setUserType(UserType::passenger);
    manager.start();
    ASSERT_TRUE(connected());

    // Without a window the offer is only logged.
    server.hub().send(SocketManager::receiveTripRequest, { QJsonObject { { "Id", 1 } } });
    ASSERT_TRUE(waitFor([&] {
        return log.count("SignalR: Received trip request: "
                         "OfferTripCodableModel({\"Id\":1})")
            == 1;
    }));

    Window window;
    auto* home = new ViewController();
    window.setRootViewController(new NavigationController(home));
    window.makeKeyAndVisible();
    auto offer = [](int id) {
        return QJsonObject { { "Id", id }, { "PassengerName", "Sara" },
            { "PassengerImagePath", "/img/sara.png" }, { "TripTotalCost", 31.5 } };
    };

    // A passenger's app only logs the message, and the log keeps only the trip id.
    server.hub().send(SocketManager::receiveTripRequest, { offer(2) });
    ASSERT_TRUE(waitFor([&] { return log.lines().last().contains("\"Id\":2"); }));
    EXPECT_EQ(log.lines().last(),
        QStringLiteral("SignalR: Received trip request: OfferTripCodableModel({\"Id\":2})"));
    // The log line shows that the message came in; this wait then gives a wrongly opened popup the
    // chance to appear before its absence is checked.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(home->presentedViewController(), nullptr);

    AppUser::shared().setUserType(UserType::captain);
    server.hub().send(SocketManager::receiveTripRequest, { offer(3) });
    ASSERT_TRUE(waitFor([&] { return home->presentedViewController() != nullptr; }));
    auto* popup = qobject_cast<OfferTripPopupVC*>(home->presentedViewController());
    ASSERT_NE(popup, nullptr);
    // Only offer 3 is listed, so offers 1 and 2, which came without a window and in passenger
    // mode, were not kept for later.
    ASSERT_EQ(popup->offers().size(), 1);
    EXPECT_EQ(popup->offers()[0].id, 3);
    EXPECT_EQ(popup->offers()[0].passengerName, "Sara");

    // With the popup on top, the offer joins its rows; no second popup.
    server.hub().send(SocketManager::receiveTripRequest, { offer(4) });
    ASSERT_TRUE(waitFor([&] { return popup->offers().size() == 2; }));
    EXPECT_EQ(popup->offers().value(1).id, 4);
    EXPECT_EQ(popup->presentedViewController(), nullptr);

    // An offer that does not decode is not handled.
    const int before = static_cast<int>(log.lines().size());
    // The bad offer is followed by an empty but valid update. Two messages should add one line,
    // the update's, so the offer that failed to decode is not even logged.
    server.hub().send(SocketManager::receiveTripRequest, { QJsonObject { { "Id", "five" } } });
    server.hub().send(SocketManager::receiveTripUpdate, { QJsonObject {} });
    ASSERT_TRUE(waitFor([&] { return log.lines().size() == before + 1; }));
    EXPECT_EQ(popup->offers().size(), 2);
}

TEST_F(SocketManagerTest, SendsTheDriverLocationAndLogsTheCompletion)
{
    // No connection object exists before the first start, so the position is dropped without a log
    // line or a later resend; the single received call checked below confirms that.
    manager.sendDriverLocation({ 1, 2, 3 });
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(log.lines().isEmpty());

    login(QStringLiteral("tok-1"));
    manager.start();
    ASSERT_TRUE(connected());
    manager.sendDriverLocation({ 21.5, 39.2, 77 });
    ASSERT_TRUE(
        waitFor([&] { return log.lines().last() == "SignalR: 📍 Location sent successfully"; }));
    ASSERT_EQ(server.hub().received().size(), 1);
    const DevInvocation sent = server.hub().received().first();
    EXPECT_EQ(sent.target, "SendDriverLocation");
    EXPECT_EQ(sent.arguments,
        (QJsonArray {
            QJsonObject { { "Latitude", 21.5 }, { "Longitude", 39.2 }, { "TripId", 77 } } }));

    // The server answers the next call with an error, and its text has to reach the log line.
    server.hub().setCompletionError("SendDriverLocation", "no trip");
    manager.sendDriverLocation({ 21.5, 39.2, 77 });
    ASSERT_TRUE(waitFor([&] { return log.hasPrefix("SignalR: ❌ Error sending location: "); }));
    EXPECT_TRUE(log.lines().last().contains("no trip"));

    // Whatever the state, an existing object is asked; the client fails it.
    manager.stop();
    // The object outlives stop(), so here the failure is logged, unlike in the call before the
    // first start.
    manager.sendDriverLocation({ 21.5, 39.2, 77 });
    // Looks at the last line only, because an error line from the earlier call is already in the
    // log; stop() wrote its own lines in between.
    ASSERT_TRUE(waitFor(
        [&] { return log.lines().last().startsWith("SignalR: ❌ Error sending location: "); }));
}

TEST_F(SocketManagerTest, RetriesADroppedConnectionAfterZeroTwoTenAndThirtySeconds)
{
    login(QStringLiteral("tok-1"));
    manager.start();
    ASSERT_TRUE(connected());
    // Set before the drop, so that the very first retry, which has no delay, is already refused.
    server.hub().setRefuseConnections(true);
    server.hub().dropAll();
    ASSERT_TRUE(waitFor(
        [&] { return manager.connectionState() == SocketManager::ConnectionState::reconnecting; }));
    EXPECT_TRUE(log.hasPrefix("SignalR: ⚠️ connectionWillReconnect : "));

    const qint64 waits[] = { 0, 2000, 10000, 30000 };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Each retry is scheduled only after the one before has failed, so the wait for the next
        // timer also waits for that failure. The first timer is due in 0 ms and still needs the
        // clock to be advanced.
        ASSERT_TRUE(waitingFor(waits[i]));
        if (waits[i] > 0) {
            // Stops one millisecond short to show that the retry does not come early. For the 2000
            // ms wait (i = 1) the clock moves 1999, and the count stays at 2: the first connection
            // and the immediate retry.
            clock.advance(waits[i] - 1);
            ASSERT_TRUE(server.waitIdle());
            EXPECT_EQ(negotiateCount(), 1 + i);
        }
        // The last millisecond brings the timer due; for the zero wait, advancing by 0 runs what
        // is due already.
        clock.advance(waits[i] > 0 ? 1 : 0);
        ASSERT_TRUE(waitFor([&] { return negotiateCount() == 2 + i; }));
    }
    ASSERT_TRUE(waitFor(
        [&] { return manager.connectionState() == SocketManager::ConnectionState::disconnected; }));
    EXPECT_TRUE(log.lines().last().startsWith("SignalR: ❌ connectionDidClose with error : "));
    // Far beyond the longest wait, so a fifth retry would show. The count stays at 5, one for the
    // first connection and four for the retries.
    clock.advance(120000);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(negotiateCount(), 5);

    // The next start tries again on the same object.
    server.hub().setRefuseConnections(false);
    manager.start();
    EXPECT_TRUE(connected());
    EXPECT_EQ(negotiateCount(), 6);
}

TEST_F(SocketManagerTest, AFailedStartIsNotRetriedByTheHub)
{
    server.hub().setRefuseConnections(true);
    login(QStringLiteral("tok-1"));
    manager.start();
    ASSERT_TRUE(waitFor([&] { return log.hasPrefix("SignalR: ❌ connectionDidFailToOpen : "); }));
    EXPECT_EQ(manager.connectionState(), SocketManager::ConnectionState::disconnected);
    // Twice the longest retry wait. A connection that never opened gets no retries at all; these
    // belong to connections lost after opening, and a new attempt takes another start().
    clock.advance(60000);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(negotiateCount(), 1);
    server.hub().setRefuseConnections(false);
    manager.start();
    EXPECT_TRUE(connected());
}
