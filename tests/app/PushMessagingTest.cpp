/*
 * Runs the push client against a local dev server over a WebSocket, and the notification centre by
 * itself with a delegate that records what it is given. In the push tests the fixture points the
 * shared client at the server; setting the APNs token then leads to a registration token at the
 * delegate, and what the server pushes comes out as a signal. Both classes under test are shared
 * instances, so each test starts from a reset.
 */
#include "platform/PushMessaging.h"
#include "platform/UserNotificationCenter.h"

#include "devserver/DevServer.h"
#include "devserver/DevServices.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
struct TokenCatcher : PushMessagingDelegate {
    QList<std::optional<QString>> tokens;
    void messagingDidReceiveRegistrationToken(const std::optional<QString>& token) override
    {
        tokens.append(token);
    }
};

struct PushMessagingTest : ::testing::Test {
    // The members outlive TearDown, so the client is reset while the server and the delegate it
    // was given still exist.
    DevServer server;
    TokenCatcher catcher;
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        PushMessaging::shared().reset();
        // The port is read only after start() has succeeded, so the address cannot be built
        // earlier.
        PushMessaging::shared().setServiceUrl(
            QUrl(QStringLiteral("ws://127.0.0.1:%1/__services/push").arg(server.port())));
        PushMessaging::shared().setDelegate(&catcher);
    }
    void TearDown() override { PushMessaging::shared().reset(); }
};
} // namespace

TEST_F(PushMessagingTest, TakesItsTokenAndPayloadsFromOneConnection)
{
    PushMessaging& push = PushMessaging::shared();
    QSignalSpy payloads(&push, &PushMessaging::payloadReceived);
    // Three raw bytes, the first of them zero: handled as a C string, this token would come out
    // empty.
    push.setApnsToken(QByteArray::fromHex("00ff10"));
    ASSERT_TRUE(waitFor([&] { return !catcher.tokens.isEmpty(); }));
    ASSERT_TRUE(catcher.tokens.first());
    EXPECT_EQ(server.services().pushTokens(), QList<QString> { *catcher.tokens.first() });
    EXPECT_EQ(push.registrationToken(), catcher.tokens.first());

    EXPECT_EQ(
        server.services().push(QJsonObject { { "TripId", 77 }, { "NotificationType", "5" } }), 1);
    ASSERT_TRUE(waitFor([&] { return payloads.size() == 1; }));
    // The first emission's first argument. The number 77 must still read as an int and the string
    // "5" as a string after the trip through JSON.
    const QVariantMap userInfo = payloads.first().first().toMap();
    EXPECT_EQ(userInfo.value(QStringLiteral("TripId")).toInt(), 77);
    EXPECT_EQ(userInfo.value(QStringLiteral("NotificationType")).toString(), QStringLiteral("5"));
    // Still one connection: the registration did not open a second one.
    EXPECT_EQ(server.services().pushTokens().size(), 1);
}

TEST_F(PushMessagingTest, WithoutAServiceNothingIsOpened)
{
    PushMessaging& push = PushMessaging::shared();
    // Replaces the WebSocket address from SetUp before the token is given, since the token is what
    // starts a registration.
    push.setServiceUrl(QUrl(QStringLiteral("http://127.0.0.1:1/not-a-socket")));
    push.setApnsToken(QByteArray("x"));
    // There is no signal to wait for when nothing should happen, so pending events are run before
    // the state is checked.
    drainEvents();
    EXPECT_FALSE(push.isConnected());
    EXPECT_TRUE(catcher.tokens.isEmpty());
}

namespace {
// Answers at once with whatever the test has put in answer, so that must be set before deliver().
struct Presenter : UserNotificationCenterDelegate {
    PresentationOptions answer;
    QList<PushNotification> presented;
    QList<PushNotification> tapped;
    void willPresent(
        const PushNotification& n, std::function<void(PresentationOptions)> done) override
    {
        presented.append(n);
        done(answer);
    }
    void didReceive(const PushNotification& n, std::function<void()> done) override
    {
        tapped.append(n);
        done();
    }
};
} // namespace

TEST(UserNotificationCenter, KeepsPresentedPushesUntilTapped)
{
    UserNotificationCenter& centre = UserNotificationCenter::shared();
    centre.reset();
    Presenter presenter;
    centre.setDelegate(&presenter);

    presenter.answer = {}; // presented with no options: not shown
    centre.deliver(QVariantMap { { "TripId", 1 } });
    EXPECT_TRUE(centre.delivered().isEmpty());

    presenter.answer = { true, true, true };
    centre.deliver(QVariantMap { { "TripId", 2 } });
    ASSERT_EQ(centre.delivered().size(), 1);

    // Starts at -1 so that a callback that has not run differs from an empty list.
    std::atomic<int> count = -1;
    centre.deliveredNotifications([&](QList<PushNotification> list) { count = int(list.size()); });
    ASSERT_TRUE(waitFor([&] { return count == 1; }));

    // One notification is held, so index 3 is out of range: it returns false and must not reach
    // the delegate, which sees one tap in all.
    EXPECT_FALSE(centre.tap(3));
    EXPECT_TRUE(centre.tap(0));
    ASSERT_EQ(presenter.tapped.size(), 1);
    EXPECT_EQ(presenter.tapped.first().userInfo.value(QStringLiteral("TripId")).toInt(), 2);
    EXPECT_TRUE(centre.delivered().isEmpty());

    // Three states: -1 not answered yet, 0 refused, 1 granted.
    std::atomic<int> granted = -1;
    centre.setUserGrants(false);
    centre.requestAuthorization({ true, true, true }, [&](bool ok, QString) { granted = ok; });
    ASSERT_TRUE(waitFor([&] { return granted != -1; }));
    EXPECT_EQ(granted, 0);
    centre.reset();
}
