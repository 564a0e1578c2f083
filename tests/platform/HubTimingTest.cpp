// Keep-alive, server time-out and reconnection, run on the manual clock. Network I/O
// still needs the event loop, so each step advances the clock and then waits for
// what the network does.
#include "devserver/DevServer.h"
#include "platform/HubConnection.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Any JSON object decodes and its fields are ignored, so the tests count arrivals; a value of
// another kind gives nullopt.
struct Ping {
    static std::optional<Ping> fromJson(const QJsonValue& value)
    {
        return value.isObject() ? std::optional<Ping>(Ping {}) : std::nullopt;
    }
};

// Keeps the delegate calls as text in the order they came, so a test can check sequence and
// wording together. An error follows the name after a colon; closed without an error stays plain
// "closed", which tells a deliberate stop from a loss.
class Events : public HubConnectionDelegate {
public:
    void opened(const std::optional<QString>&) override { list << "opened"; }
    void failedToOpen(const QString& e) override { list << "failedToOpen: " + e; }
    void closed(const std::optional<QString>& e) override
    {
        list << (e ? "closed: " + *e : QStringLiteral("closed"));
    }
    void willReconnect(const QString& e) override { list << "willReconnect: " + e; }
    void reconnected() override { list << "reconnected"; }
    QStringList list;
};

class HubTimingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        connection = std::make_unique<HubConnection>(QUrl(server.origin() + "/tripHub"));
        // Set before any start(), so that the timers checked through the manual clock are created
        // on it.
        connection->setClock(&clock);
        connection->setLogLevel(HubLogLevel::None);
        // A fresh token at every connect, as the app would read it from the keychain.
        connection->setHeaderProvider([this] {
            // The number rises with each call, so a header shows which connect attempt asked for
            // it.
            return HttpHeaders { { "Authorization",
                "Bearer token-" + QByteArray::number(++tokens) } };
        });
        connection->setDelegate(&events);
        connection->setReconnectIntervals({ 0, 2000, 10000, 30000 });
    }
    void TearDown() override { connection.reset(); }

    // Waits for both ends. The delegate's "opened" does not by itself show that the server counts
    // the client, and a send or dropAll straight afterwards relies on that. An "opened" left in
    // the list from earlier would satisfy the first wait at once.
    bool open()
    {
        connection->start();
        return waitFor([&] { return events.list.contains("opened"); })
            && waitFor([&] { return server.hub().clientCount() == 1; });
    }
    // Each connect attempt in these tests begins with a negotiate request, so this counts
    // attempts, the first start included.
    int negotiateCount() const { return server.requestsTo("/tripHub/negotiate").size(); }
    // Long-polling sends of exactly this record since the last clearRequests.
    int posted(const QByteArray& record) const
    {
        int n = 0;
        for (const DevRequest& r : server.requestsTo("/tripHub"))
            n += r.method == "POST" && r.body.contains(record) ? 1 : 0;
        return n;
    }
    // After a failed attempt the only thing left waiting is the next retry.
    bool waitingFor(qint64 ms)
    {
        // The due time alone is not enough: while timers of the failed attempt are still pending,
        // the count is above 1.
        return waitFor([&] { return clock.nextDueIn() == ms && clock.pendingCount() == 1; });
    }

    DevServer server;
    ManualClock clock;
    Events events;
    int tokens = 0;
    // Declared last and so destroyed first, while the clock, delegate and server it uses still
    // exist; TearDown releases it earlier still.
    std::unique_ptr<HubConnection> connection;
};

// A keep-alive in SignalR's JSON protocol; 0x1e ends every record, so matching it too leaves out
// longer records that begin alike.
const QByteArray ping = "{\"type\":6}\x1e";
} // namespace

TEST_F(HubTimingTest, PingsOnlyWhenIdle)
{
    // Long polling shows each record the client sends as a request.
    server.hub().setWebSocketsEnabled(false);
    ASSERT_TRUE(open());
    server.clearRequests();

    clock.advance(14999);
    // waitIdle serves where nothing may happen: the network settles first, so a ping sent too
    // early would be counted. waitFor serves where something must happen.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(posted(ping), 0);
    clock.advance(1);
    ASSERT_TRUE(waitFor([&] { return posted(ping) == 1; }));

    // Something else sent resets the count.
    clock.advance(10000);
    // The outer optional tells that the callback ran, the inner one carries its error, if any; an
    // invocation that succeeds still makes has_value() true.
    std::optional<std::optional<QString>> done;
    connection->invoke(
        "SendDriverLocation", QJsonObject { { "TripId", 1 } }, [&](const auto& e) { done = e; });
    ASSERT_TRUE(waitFor([&] { return done.has_value(); }));
    // The invocation went out at 25 s, so 39 s is only 14 s of idleness, though 24 s since the
    // last ping. The next ping is due at 40 s.
    clock.advance(14000);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(posted(ping), 1);
    clock.advance(1000);
    ASSERT_TRUE(waitFor([&] { return posted(ping) == 2; }));
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
}

TEST_F(HubTimingTest, LostWhenTheServerIsSilentFor30Seconds)
{
    // With no intervals a loss leads straight to Disconnected, with no reconnecting in between.
    connection->setReconnectIntervals({});
    ASSERT_TRUE(open());
    int pings = 0;
    connection->on<Ping>("Ping", [&](const Ping&) { ++pings; });

    clock.advance(20000);
    server.hub().send("Ping", { QJsonObject {} });
    // The message has to be read before the clock moves on, or the 30 s would not be counted anew
    // from 20 s.
    ASSERT_TRUE(waitFor([&] { return pings == 1; }));
    // 30 s from the start, 10 s from the last message: still fine.
    clock.advance(10000);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
    // This reaches 49,999 ms; the time-out falls at 20,000 + 30,000. The state is then read
    // without waiting, so the time-out has to act inside advance().
    clock.advance(19999);
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
    clock.advance(1);
    EXPECT_EQ(connection->state(), HubConnectionState::Disconnected);
    ASSERT_EQ(events.list.size(), 2);
    EXPECT_TRUE(events.list.last().startsWith("closed: Server timeout"));
    EXPECT_TRUE(waitFor([&] { return server.hub().clientCount() == 0; }));
}

TEST_F(HubTimingTest, ReconnectsThroughTheIntervalsThenCloses)
{
    ASSERT_TRUE(open());
    // Refusal comes before the drop, so that no retry can slip through and succeed.
    server.hub().setRefuseConnections(true);
    server.hub().dropAll();
    ASSERT_TRUE(waitFor([&] { return events.list.size() == 2; }));
    EXPECT_TRUE(events.list[1].startsWith("willReconnect: "));
    EXPECT_EQ(connection->stateName(), "reconnecting");
    // The loss alone sends nothing: even a wait of 0 needs a step of the clock, so only the
    // opening request is counted.
    EXPECT_EQ(negotiateCount(), 1);

    // The first attempt follows at once; each later wait starts when an attempt fails.
    const qint64 waits[] = { 0, 2000, 10000, 30000 };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(waitingFor(waits[i]));
        if (waits[i] > 0) {
            // Stops 1 ms short to show that the attempt is not early. For i = 1 that is 1999 ms
            // with 2 requests seen, and the third follows at 2000.
            clock.advance(waits[i] - 1);
            ASSERT_TRUE(server.waitIdle());
            EXPECT_EQ(negotiateCount(), 1 + i);
        }
        clock.advance(waits[i] > 0 ? 1 : 0);
        ASSERT_TRUE(waitFor([&] { return negotiateCount() == 2 + i; }));
        // After the fourth attempt the connection may still be reconnecting or already closed, so
        // for i = 3 the state is compared with itself and the wait after the loop settles it.
        EXPECT_EQ(
            connection->state(), i < 3 ? HubConnectionState::Reconnecting : connection->state());
    }
    ASSERT_TRUE(waitFor([&] { return connection->state() == HubConnectionState::Disconnected; }));
    ASSERT_EQ(events.list.size(), 3);
    EXPECT_TRUE(events.list[2].startsWith("closed: "));
    EXPECT_TRUE(events.list[2].contains("503"));
    EXPECT_EQ(clock.pendingCount(), 0);
    clock.advance(120000);
    ASSERT_TRUE(server.waitIdle());
    // One request for opening and four for the retries; two more minutes add none.
    EXPECT_EQ(negotiateCount(), 5);
}

TEST_F(HubTimingTest, ReconnectsOnTheSecondAttempt)
{
    ASSERT_TRUE(open());
    int got = 0;
    connection->on<Ping>("Ping", [&](const Ping&) { ++got; });
    server.hub().setRefuseConnections(true);
    server.hub().dropAll();
    ASSERT_TRUE(waitFor([&] { return connection->state() == HubConnectionState::Reconnecting; }));
    clock.advance(0);
    ASSERT_TRUE(waitingFor(2000));
    // Lifted only once the first retry has failed, so the one due after 2000 ms is the first that
    // can succeed.
    server.hub().setRefuseConnections(false);
    clock.advance(2000);
    ASSERT_TRUE(waitFor([&] { return events.list.contains("reconnected"); }));
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
    // Opened, willReconnect and reconnected: the refused retry in between is not reported to the
    // delegate.
    EXPECT_EQ(events.list.size(), 3);
    EXPECT_EQ(events.list.first(), "opened");
    EXPECT_EQ(events.list.last(), "reconnected");
    // Each attempt asked for fresh headers.
    EXPECT_EQ(server.hub().authorizationHeaders(),
        (QList<QByteArray> { "Bearer token-1", "Bearer token-2", "Bearer token-3" }));

    // Handlers stay registered across the reconnection.
    ASSERT_TRUE(waitFor([&] { return server.hub().clientCount() == 1; }));
    server.hub().send("Ping", { QJsonObject {} });
    ASSERT_TRUE(waitFor([&] { return got == 1; }));

    // A later loss starts the list from the beginning again.
    server.hub().dropAll();
    ASSERT_TRUE(waitFor([&] { return connection->state() == HubConnectionState::Reconnecting; }));
    // Two intervals were used up before; had the position been kept, the next wait would be 10000.
    EXPECT_TRUE(waitingFor(0));
}

TEST_F(HubTimingTest, ACloseThatAllowsReconnectingReconnects)
{
    ASSERT_TRUE(open());
    // The true flag lets the client come back, and the text given here reaches willReconnect
    // unchanged.
    server.hub().closeAll(QStringLiteral("restarting"), true);
    ASSERT_TRUE(waitFor([&] { return events.list.size() == 2; }));
    EXPECT_EQ(events.list[1], "willReconnect: restarting");
    clock.advance(0);
    ASSERT_TRUE(waitFor([&] { return events.list.contains("reconnected"); }));
}

TEST_F(HubTimingTest, StopDuringTheWaitEndsReconnecting)
{
    ASSERT_TRUE(open());
    server.hub().setRefuseConnections(true);
    server.hub().dropAll();
    ASSERT_TRUE(waitFor([&] { return connection->state() == HubConnectionState::Reconnecting; }));
    clock.advance(0);
    ASSERT_TRUE(waitingFor(2000));
    connection->stop();
    // Read without waiting, so stop() must report before it returns, and with no error even though
    // a loss came first.
    EXPECT_EQ(events.list.last(), "closed");
    EXPECT_EQ(clock.pendingCount(), 0);
    clock.advance(60000);
    ASSERT_TRUE(server.waitIdle());
    // The opening and the one refused retry; the cancelled wait of 2000 ms never leads to a third.
    EXPECT_EQ(negotiateCount(), 2);
}

TEST_F(HubTimingTest, GivesUpOnAServerThatDoesNotAnswer)
{
    DevReply silent;
    // Held for ten minutes, so the handshake time-out is what ends the attempt.
    silent.delayMs = 600000;
    server.scriptNext("/tripHub/negotiate", silent);
    connection->start();
    ASSERT_TRUE(waitFor([&] { return negotiateCount() == 1; }));
    clock.advance(HubConnection::defaultHandshakeTimeoutMs - 1);
    // The held reply keeps its exchange in flight, so waiting for full idleness would not succeed
    // here.
    ASSERT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    EXPECT_EQ(connection->state(), HubConnectionState::Connecting);
    clock.advance(1);
    EXPECT_EQ(connection->state(), HubConnectionState::Disconnected);
    // A first start that fails is reported once and not retried, although SetUp gave intervals.
    ASSERT_EQ(events.list.size(), 1);
    EXPECT_TRUE(events.list.first().startsWith("failedToOpen: "));
}

TEST_F(HubTimingTest, NeverLogsTokens)
{
    QStringList lines;
    // A Qt message handler is a plain function pointer, so the lambda can capture nothing and
    // reaches the local list through this static.
    static QStringList* sink = nullptr;
    sink = &lines;
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
              sink->append(message);
          });
    connection->setLogLevel(HubLogLevel::Debug);
    // Each round connects twice, once to open and once for the refused retry, so the two
    // transports together use token-1 to token-4.
    for (const bool webSockets : { true, false }) {
        SCOPED_TRACE(webSockets);
        // Without this, open() would take the "opened" of the first round for its own.
        events.list.clear();
        server.hub().reset();
        server.hub().setWebSocketsEnabled(webSockets);
        ASSERT_TRUE(open());
        connection->invoke("SendDriverLocation", QJsonObject { { "TripId", 1 } }, {});
        server.hub().setRefuseConnections(true);
        server.hub().dropAll();
        ASSERT_TRUE(
            waitFor([&] { return connection->state() == HubConnectionState::Reconnecting; }));
        clock.advance(0);
        ASSERT_TRUE(waitingFor(2000));
        connection->stop();
    }
    qInstallMessageHandler(previous);
    sink = nullptr;

    QStringList secrets { "token-1", "token-2", "token-3", "token-4" };
    for (const DevRequest& r : server.requestsTo("/tripHub")) {
        // Takes the value of the first query parameter: "id=abc&x=1" becomes "abc&x=1" and then
        // "abc". These connection ids must stay out of the log as well.
        const QString id = QString::fromUtf8(r.query).section(u'=', 1).section(u'&', 0, 0);
        if (!id.isEmpty())
            secrets << id;
    }
    // Four tokens plus at least two ids, repeats counted; otherwise the search below could pass
    // without having looked for ids.
    ASSERT_GT(secrets.size(), 5);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        for (const QString& secret : secrets)
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
}
