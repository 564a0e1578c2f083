/*
 * Drives a hub connection end to end against a development server: negotiation, handshake, message
 * delivery, invocations, closing, and both WebSockets and long polling. The fixture holds the
 * server, a manual clock, a delegate that records events as text, and the connection under test. A
 * test usually builds the connection with make, opens it with open, sends through the server's
 * hub, and then checks the handlers' results and the recorded events. The connection is given the
 * manual clock, so tests can advance past reconnect delays instead of waiting for them.
 */
#include "platform/HubConnection.h"
#include "devserver/DevServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A record of the shape the app receives: "TripId" is required.
struct TripRecord {
    int tripId = 0;
    std::optional<int> status;
    // Gives nullopt when the value is not an object, when TripId is not a number, or when
    // TripStatusId is present but neither null nor a number. A TripId of "4" fails because a
    // numeric string is not converted, and a TripId of 5 with a status of "x" fails as a whole
    // although its id is good.
    static std::optional<TripRecord> fromJson(const QJsonValue& value)
    {
        // toObject gives an empty object for a value of another kind, so the lookup of TripId
        // finds nothing instead of failing.
        const QJsonObject o = value.toObject();
        if (!value.isObject() || !o.value("TripId").isDouble())
            return std::nullopt;
        // A missing key reads as undefined; like an explicit null, it leaves the status empty
        // without rejecting the record.
        const QJsonValue status = o.value("TripStatusId");
        if (!status.isUndefined() && !status.isNull() && !status.isDouble())
            return std::nullopt;
        return TripRecord { o.value("TripId").toInt(),
            status.isDouble() ? std::optional<int>(status.toInt()) : std::nullopt };
    }
};

// Turns each callback into one line of text, in order of arrival. Tests can then compare the whole
// history, such as "opened" followed by "closed", and notice an extra event as well as a missing
// one.
class RecordingDelegate : public HubConnectionDelegate {
public:
    void opened(const std::optional<QString>& id) override
    {
        events << "opened";
        connectionId = id;
    }
    void failedToOpen(const QString& error) override { events << "failedToOpen: " + error; }
    void closed(const std::optional<QString>& error) override
    {
        events << (error ? "closed: " + *error : QStringLiteral("closed"));
    }
    void willReconnect(const QString& error) override { events << "willReconnect: " + error; }
    void reconnected() override { events << "reconnected"; }
    // Matches by prefix, so "failedToOpen" finds the entry whatever error text follows it.
    bool has(const QString& prefix) const
    {
        for (const QString& e : events) {
            if (e.startsWith(prefix))
                return true;
        }
        return false;
    }
    QStringList events;
    std::optional<QString> connectionId;
};

class HubConnectionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    void TearDown() override { connection.reset(); }

    // Replaces an earlier connection with a new one that is not started yet. Clock, headers and
    // delegate are set here, before start, so the first negotiate request already carries the
    // headers. An empty token leaves the Authorization header out altogether.
    HubConnection& make(const QString& token = QStringLiteral("token-1"))
    {
        connection = std::make_unique<HubConnection>(QUrl(server.origin() + "/tripHub"));
        connection->setClock(&clock);
        connection->setLogLevel(HubLogLevel::None);
        if (!token.isEmpty())
            connection->setHeaders({ { "Authorization", "Bearer " + token.toUtf8() } });
        connection->setDelegate(&delegate);
        return *connection;
    }
    // Makes a connection with the default token if there is none, starts it and waits for the
    // outcome. A failure ends the first wait too, so it returns false without running into the
    // timeout. The second wait is for the server's side, since a hub message sent before the
    // client is registered there could miss it. An old "opened" in the record would satisfy the
    // first wait, so clear the events before opening again.
    bool open()
    {
        if (!connection)
            make();
        connection->start();
        return waitFor([&] { return delegate.has("opened") || delegate.has("failedToOpen"); })
            && delegate.has("opened") && waitFor([&] { return server.hub().clientCount() == 1; });
    }
    QList<DevRequest> negotiates() const { return server.requestsTo("/tripHub/negotiate"); }

    DevServer server;
    ManualClock clock;
    RecordingDelegate delegate;
    // Declared last and so destroyed first: the connection was given pointers to the clock and the
    // delegate, which have to outlive it.
    std::unique_ptr<HubConnection> connection;
};
} // namespace

TEST_F(HubConnectionTest, NegotiatesWithTheBearerHeaderAndHandshakes)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
    EXPECT_EQ(connection->stateName(), "connected");
    ASSERT_TRUE(delegate.connectionId);
    EXPECT_FALSE(delegate.connectionId->isEmpty());

    ASSERT_EQ(negotiates().size(), 1);
    const DevRequest negotiate = negotiates().first();
    EXPECT_EQ(negotiate.method, "POST");
    EXPECT_EQ(negotiate.query, "negotiateVersion=1");
    EXPECT_EQ(negotiate.header("Authorization"), "Bearer token-1");
    EXPECT_EQ(server.hub().authorizationHeaders(), QList<QByteArray> { "Bearer token-1" });

    // The upgrade carries the connection token and the same headers.
    QList<DevRequest> upgrades;
    // Picks out the WebSocket request by its Upgrade header, whose value is compared without
    // regard to case, as HTTP protocol names allow.
    for (const DevRequest& r : server.requestsTo("/tripHub")) {
        if (r.header("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
            upgrades << r;
    }
    ASSERT_EQ(upgrades.size(), 1);
    EXPECT_TRUE(upgrades.first().query.startsWith("id="));
    EXPECT_EQ(upgrades.first().header("Authorization"), "Bearer token-1");

    // A second start is refused while connected.
    EXPECT_FALSE(connection->start());
    // The unchanged count shows that the refused start sent nothing.
    EXPECT_EQ(negotiates().size(), 1);
}

TEST_F(HubConnectionTest, FollowsANegotiateRedirectWithItsAccessToken)
{
    const QJsonObject redirect { { "url", QString(server.origin() + "/tripHub") },
        { "accessToken", "redirect-token" } };
    DevReply reply;
    reply.body = QJsonDocument(redirect).toJson(QJsonDocument::Compact);
    // The scripted reply serves one negotiate only. Its url leads back to the same hub, so the
    // client negotiates a second time and then gets the server's normal answer, which makes two
    // requests in all.
    server.scriptNext("/tripHub/negotiate", reply);
    ASSERT_TRUE(open());
    ASSERT_EQ(negotiates().size(), 2);
    EXPECT_EQ(negotiates().at(0).header("Authorization"), "Bearer token-1");
    EXPECT_EQ(negotiates().at(1).header("Authorization"), "Bearer redirect-token");
}

TEST_F(HubConnectionTest, AFailedStartIsReportedAndNotRetried)
{
    // Without a token the server answers 401; with a token but refusing connections it answers
    // 503. The status has to appear in the error text, so that a user of the delegate can tell the
    // cases apart.
    const struct {
        const char* name;
        bool refuse;
        bool withToken;
        const char* status;
    } cases[] = {
        { "unauthorized", false, false, "401" },
        { "refused", true, true, "503" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records start afresh for each case, so the counts of one below belong to that case
        // alone.
        server.reset();
        delegate.events.clear();
        server.hub().setRefuseConnections(c.refuse);
        make(c.withToken ? QStringLiteral("t") : QString());
        // These delays apply to a connection that was lost, not to a first start that fails.
        // Without them, the absence of a retry below would prove nothing.
        connection->setReconnectIntervals({ 0, 2000 });
        EXPECT_TRUE(connection->start());
        EXPECT_EQ(connection->stateName(), "connecting");
        ASSERT_TRUE(waitFor([&] { return !delegate.events.isEmpty(); }));
        ASSERT_EQ(delegate.events.size(), 1);
        EXPECT_TRUE(delegate.events.first().startsWith("failedToOpen: "));
        EXPECT_TRUE(delegate.events.first().contains(c.status));
        EXPECT_EQ(connection->state(), HubConnectionState::Disconnected);
        // 60000 ms is far beyond both delays, so a retry that had been scheduled would fire here
        // and show up as a second negotiate.
        clock.advance(60000);
        ASSERT_TRUE(server.waitIdle());
        EXPECT_EQ(negotiates().size(), 1);
        EXPECT_EQ(delegate.events.size(), 1);
    }
    // A start that fails at once on an unusable URL is reported after start returns.
    delegate.events.clear();
    connection = std::make_unique<HubConnection>(QUrl("ftp://127.0.0.1/tripHub"));
    connection->setLogLevel(HubLogLevel::None);
    connection->setDelegate(&delegate);
    // start returns true even for this URL. The failure comes as an event in a later turn of the
    // event loop, so the delegate is not called from inside start.
    EXPECT_TRUE(connection->start());
    EXPECT_TRUE(delegate.events.isEmpty());
    EXPECT_TRUE(waitFor([&] { return delegate.has("failedToOpen"); }));
}

TEST_F(HubConnectionTest, DeliversDecodedArgumentsByMethodName)
{
    ASSERT_TRUE(open());
    QList<int> updates;
    // The template argument's fromJson decides what is valid; when it gives nullopt, the handler
    // is not called.
    connection->on<TripRecord>(
        "ReceiveTripUpdate", [&](const TripRecord& r) { updates << r.tripId; });

    server.hub().send(
        "ReceiveTripUpdate", { QJsonObject { { "TripId", 4 }, { "TripStatusId", 2 } } });
    ASSERT_TRUE(waitFor([&] { return updates.size() == 1; }));
    EXPECT_EQ(updates, QList<int> { 4 });

    // Arguments that do not decode are dropped; the connection keeps working.
    server.hub().send("ReceiveTripUpdate", { QJsonObject { { "TripId", "4" } } });
    server.hub().send("ReceiveTripUpdate", { QJsonObject { { "TripStatusId", 2 } } });
    server.hub().send(
        "ReceiveTripUpdate", { QJsonObject { { "TripId", 5 }, { "TripStatusId", "x" } } });
    server.hub().send("ReceiveTripUpdate", {});
    server.hub().send("ReceiveTripUpdate", { 7 });
    server.hub().send("NobodyListens", { QJsonObject { { "TripId", 1 } } });
    // Names match without regard to case.
    server.hub().send("receivetripupdate", { QJsonObject { { "TripId", 6 } } });
    // Dropped messages leave nothing to wait for. Since messages arrive in order, the 6 that was
    // sent last shows that those before it have been dealt with.
    ASSERT_TRUE(waitFor([&] { return updates.size() == 2; }));
    EXPECT_EQ(updates, (QList<int> { 4, 6 }));

    // A second registration replaces the first.
    QList<int> replaced;
    connection->on<TripRecord>(
        "ReceiveTripUpdate", [&](const TripRecord& r) { replaced << r.tripId; });
    server.hub().send("ReceiveTripUpdate", { QJsonObject { { "TripId", 8 } } });
    ASSERT_TRUE(waitFor([&] { return replaced.size() == 1; }));
    // Still 2 after the new handler got its record, so the old handler was not called alongside
    // it.
    EXPECT_EQ(updates.size(), 2);
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
}

TEST_F(HubConnectionTest, ReadsJoinedSplitAndOddRecords)
{
    ASSERT_TRUE(open());
    QList<int> got;
    connection->on<TripRecord>("M", [&](const TripRecord& r) { got << r.tripId; });
    // Builds one complete record by hand, ending in the 0x1e separator, so that the test controls
    // exactly where frames begin and end.
    auto invocation = [](int id) -> QByteArray {
        return QByteArray(R"({"type":1,"target":"M","arguments":[{"TripId":)")
            + QByteArray::number(id) + "}]}\x1e";
    };
    // Two records in one frame, then one record over three frames.
    server.hub().sendRaw(invocation(1) + invocation(2));
    const QByteArray three = invocation(3);
    // The cuts fall inside the JSON text: the first piece is {"type":1, and the second is
    // "target":"M","a. Neither can be parsed alone, so the client has to keep the pieces until the
    // separator arrives.
    server.hub().sendRaw(three.left(10));
    server.hub().sendRaw(three.mid(10, 15));
    server.hub().sendRaw(three.mid(25));
    ASSERT_TRUE(waitFor([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (QList<int> { 1, 2, 3 }));

    // Stream messages, unknown types and malformed records are dropped without harm.
    server.hub().sendRaw(R"({"type":2,"invocationId":"1","item":{}})"
                         "\x1e"
                         R"({"type":4,"invocationId":"2","target":"M","arguments":[]})"
                         "\x1e"
                         R"({"type":5,"invocationId":"2"})"
                         "\x1e"
                         R"({"type":99})"
                         "\x1e"
                         "not json\x1e"
                         R"({"type":1,"arguments":[]})"
                         "\x1e"
                         R"({"type":3,"invocationId":"404","result":null})"
                         "\x1e"
                         R"({"type":6})"
                         "\x1e"
        + invocation(4));
    // Record 4 comes last in the same batch, so its arrival shows that the odd records before it
    // were passed over and did not stop the reading.
    ASSERT_TRUE(waitFor([&] { return got.size() == 4; }));
    EXPECT_EQ(got.last(), 4);
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
    EXPECT_EQ(delegate.events, QStringList { "opened" });
}

TEST_F(HubConnectionTest, CompletesInvocations)
{
    // Not connected: completes with an error, after invoke has returned.
    make();
    // The outer optional tells whether the callback has run, the inner one whether it brought an
    // error. Empty means still waiting, a held nullopt means success, and a held string is the
    // error text.
    std::optional<std::optional<QString>> early;
    connection->invoke("SendDriverLocation", QJsonObject {}, [&](const auto& e) { early = e; });
    EXPECT_FALSE(early);
    ASSERT_TRUE(waitFor([&] { return early.has_value(); }));
    ASSERT_TRUE(early->has_value());
    EXPECT_TRUE(early->value().contains("disconnected"));

    ASSERT_TRUE(open());
    server.hub().setCompletionError("Fails", "Not today");
    std::optional<std::optional<QString>> ok, failed;
    const QJsonObject location { { "TripId", 12 }, { "Latitude", 24.7 }, { "Longitude", 46.6 } };
    connection->invoke("SendDriverLocation", location, [&](const auto& e) { ok = e; });
    connection->invoke("Fails", 1, [&](const auto& e) { failed = e; });
    ASSERT_TRUE(waitFor([&] { return ok && failed; }));
    EXPECT_FALSE(ok->has_value());
    ASSERT_TRUE(failed->has_value());
    EXPECT_EQ(failed->value(), "Not today");

    const QList<DevInvocation> received = server.hub().received();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].target, "SendDriverLocation");
    // The single value passed to invoke arrives as a list of one argument.
    EXPECT_EQ(received[0].arguments, QJsonArray { location });
    EXPECT_FALSE(received[0].invocationId.isEmpty());
    // Distinct ids let each completion find its own callback while several invocations are open.
    EXPECT_NE(received[0].invocationId, received[1].invocationId);

    // An invocation still waiting when the connection drops completes with an error.
    std::optional<std::optional<QString>> dropped;
    connection->invoke("SendDriverLocation", location, [&](const auto& e) { dropped = e; });
    // No events run between invoke and this drop, so a completion has had no chance to arrive
    // first.
    server.hub().dropAll();
    ASSERT_TRUE(waitFor([&] { return dropped.has_value(); }));
    EXPECT_TRUE(dropped->has_value());
}

TEST_F(HubConnectionTest, ServerCloseEndsTheConnection)
{
    const struct {
        std::optional<QString> error;
        const char* event;
    } cases[] = {
        { std::nullopt, "closed" },
        { QStringLiteral("Server is shutting down"), "closed: Server is shutting down" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        delegate.events.clear();
        make();
        // With delays configured, the lack of a retry below is due to the server's close and not
        // to missing settings.
        connection->setReconnectIntervals({ 0, 2000 });
        ASSERT_TRUE(open());
        server.hub().closeAll(c.error);
        ASSERT_TRUE(waitFor([&] { return delegate.events.size() == 2; }));
        EXPECT_EQ(delegate.events, (QStringList { "opened", c.event }));
        EXPECT_EQ(connection->state(), HubConnectionState::Disconnected);
        // No reconnection after the server said goodbye.
        const int before = negotiates().size();
        clock.advance(5000);
        ASSERT_TRUE(server.waitIdle());
        EXPECT_EQ(negotiates().size(), before);
        // The same object starts again.
        delegate.events.clear();
        // open keeps a connection that already exists, so this restarts the closed object instead
        // of building a new one.
        ASSERT_TRUE(open());
        // The next round waits for a client count of 1, which a client left over from this round
        // could satisfy too early.
        connection.reset();
        ASSERT_TRUE(waitFor([&] { return server.hub().clientCount() == 0; }));
    }
}

TEST_F(HubConnectionTest, StopIsQuietAndFinal)
{
    make();
    connection->setReconnectIntervals({ 0 });
    ASSERT_TRUE(open());
    connection->stop();
    EXPECT_EQ(connection->state(), HubConnectionState::Disconnected);
    // No wait stands before this check: stop reports the close before it returns, unlike a failing
    // start.
    EXPECT_EQ(delegate.events, (QStringList { "opened", "closed" }));
    ASSERT_TRUE(waitFor([&] { return server.hub().clientCount() == 0; }));
    clock.advance(1000);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(negotiates().size(), 1);
    // Stopping again does nothing; a stop while connecting ends the attempt.
    connection->stop();
    EXPECT_EQ(delegate.events.size(), 2);
    connection->start();
    // No events run between start and stop, so the attempt ends before it can open. The single
    // "opened" counted below belongs to the first start.
    connection->stop();
    EXPECT_EQ(delegate.events.last(), "closed");
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(connection->state(), HubConnectionState::Disconnected);
    EXPECT_EQ(delegate.events.count("opened"), 1);
}

TEST_F(HubConnectionTest, WorksOverLongPolling)
{
    // With WebSockets off at the server, the client has to settle for long polling, and no request
    // may ask for an upgrade.
    server.hub().setWebSocketsEnabled(false);
    ASSERT_TRUE(open());
    for (const DevRequest& r : server.requestsTo("/tripHub"))
        EXPECT_TRUE(r.header("Upgrade").isEmpty());

    QList<int> got;
    connection->on<TripRecord>("ReceiveTripUpdate", [&](const TripRecord& r) { got << r.tripId; });
    server.hub().send("ReceiveTripUpdate", { QJsonObject { { "TripId", 3 } } });
    // The record that does not decode stands between two good ones, so the 4 arriving shows that
    // it did not end the polling.
    server.hub().send("ReceiveTripUpdate", { QJsonObject { { "TripId", "bad" } } });
    server.hub().send("ReceiveTripUpdate", { QJsonObject { { "TripId", 4 } } });
    ASSERT_TRUE(waitFor([&] { return got.size() == 2; }));
    EXPECT_EQ(got, (QList<int> { 3, 4 }));

    std::optional<std::optional<QString>> done;
    connection->invoke(
        "SendDriverLocation", QJsonObject { { "TripId", 1 } }, [&](const auto& e) { done = e; });
    ASSERT_TRUE(waitFor([&] { return done.has_value(); }));
    EXPECT_FALSE(done->has_value());

    // Every poll and send carries the headers and the connection token.
    bool sawPost = false;
    for (const DevRequest& r : server.requestsTo("/tripHub")) {
        EXPECT_EQ(r.header("Authorization"), "Bearer token-1");
        EXPECT_TRUE(r.query.startsWith("id="));
        sawPost = sawPost || r.method == "POST";
    }
    EXPECT_TRUE(sawPost);

    server.hub().closeAll(QStringLiteral("bye"));
    ASSERT_TRUE(waitFor([&] { return delegate.events.size() == 2; }));
    EXPECT_EQ(delegate.events.last(), "closed: bye");

    // stop ends the server's side with a DELETE.
    delegate.events.clear();
    ASSERT_TRUE(open());
    // The log is emptied after opening, so a DELETE found below was sent after this point.
    server.clearRequests();
    connection->stop();
    ASSERT_TRUE(waitFor([&] {
        for (const DevRequest& r : server.requestsTo("/tripHub")) {
            if (r.method == "DELETE")
                return true;
        }
        return false;
    }));
    EXPECT_TRUE(waitFor([&] { return server.hub().clientCount() == 0; }));
}
