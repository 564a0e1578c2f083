#include "devserver/DevServer.h"
#include "platform/HttpClient.h"
#include "platform/HubConnection.h"
#include "platform/NetworkActivity.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

namespace {
struct Ping {
    int id = 0;
    static std::optional<Ping> fromJson(const QJsonValue& value)
    {
        if (!value.toObject().value("Id").isDouble())
            return std::nullopt;
        return Ping { value.toObject().value("Id").toInt() };
    }
};

class IdleWaitTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }

    HttpRequest request(const QString& route) const
    {
        return HttpClient::prepare((server.origin() + "/api/" + route).toUtf8(), {}, 20000);
    }
    // Sends route, and from its completion the next one, depth times in all.
    void chain(const QString& route, int depth)
    {
        client.send(request(route), "GET", QByteArray(), &client,
            [this, route, depth](const HttpResponse& response) {
                answered += response.status == 200 ? 1 : 0;
                if (depth > 1)
                    chain(route, depth - 1);
            });
    }

    DevServer server;
    HttpClient client;
    int answered = 0;
};
} // namespace

// The wait ends only once what the app sent, and what it sent on hearing back, has been
// answered and read: nothing of it may arrive after the wait, however slow the machine.
TEST_F(IdleWaitTest, EndsWhenEveryRequestAndEveryRequestItLedToIsAnswered)
{
    server.scriptAlways("Chain", DevServer::modelReply(QJsonObject { { "ok", true } }));
    for (int i = 0; i < 8; ++i)
        chain("Chain", 3);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(answered, 24);
    EXPECT_EQ(server.requestsTo("/api/Chain").size(), 24);
    EXPECT_EQ(NetworkActivity::exchangesInFlight(), 0);
}

TEST_F(IdleWaitTest, AReplyHeldBackOnPurposeIsTheOnlyExchangeLeftInFlight)
{
    DevReply held = DevServer::modelReply(QJsonObject {});
    held.delayMs = 60000;
    server.scriptAlways("Held", held);
    server.scriptAlways("Quick", DevServer::modelReply(QJsonObject {}));
    chain("Held", 1);
    chain("Quick", 2);
    ASSERT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(server.requestsTo("/api/Held").size(), 1);
    EXPECT_EQ(NetworkActivity::exchangesInFlight(), 1);
    EXPECT_FALSE(server.isIdle());
}

// On the hub nothing answers a plain send: the wait knows it arrived by the bytes each
// end has read, in both directions.
TEST_F(IdleWaitTest, EndsWhenEachEndOfTheHubHasReadWhatTheOtherSent)
{
    ManualClock clock;
    HubConnection hub(QUrl(server.origin() + "/tripHub"));
    hub.setClock(&clock);
    hub.setLogLevel(HubLogLevel::None);
    hub.setHeaders({ { "Authorization", "Bearer token-1" } });
    QList<int> heard;
    hub.on<Ping>("Ping", [&](const Ping& ping) { heard << ping.id; });
    ASSERT_TRUE(hub.start());
    ASSERT_TRUE(waitFor([&] { return server.hub().clientCount() == 1; }));

    for (int i = 1; i <= 5; ++i)
        hub.invoke("SendLocation", QJsonObject { { "Id", i } }, {});
    for (int i = 1; i <= 5; ++i)
        server.hub().send("Ping", { QJsonObject { { "Id", i } } });
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(server.hub().received().size(), 5);
    EXPECT_EQ(heard, (QList<int> { 1, 2, 3, 4, 5 }));
    hub.stop();
}
