/*
 * Drives the hub of a local DevServer from the client side, first over plain HTTP negotiation,
 * then over web sockets or long polling. A connection goes through fixed steps: negotiate hands
 * out a token, the token opens one transport, a handshake record makes the peer a counted client,
 * and only then do invocations and server messages flow. Records are JSON ended by the byte 0x1E,
 * whatever the frame borders. The tests switch the hub's behaviour through server.hub() and
 * compare what the client receives with what the hub recorded.
 */
#include "devserver/DevServer.h"
#include "tests/devserver/DevTestClient.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// googletest builds a new fixture for each test, so each one starts with its own server and hub
// settings. Only loops inside a test have to deal with state left by an earlier round.
class DevHubTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to use the
    // address of a server that did not start.
    void SetUp() override { ASSERT_TRUE(server.start()); }
    QString hubUrl(const QString& tail = {}) const { return server.origin() + "/tripHub" + tail; }

    // As a fixture member it outlives the HubTestClient objects, which are locals of the test
    // bodies.
    DevServer server;
};

TEST_F(DevHubTest, NegotiateOffersTokenAndTransportsAndRecordsAuthorization)
{
    // No account issued "abc". Negotiate takes it all the same, because the hub wants a bearer
    // value that is not empty and does not look it up.
    const HttpResult result = httpRequest(
        "POST", hubUrl("/negotiate?negotiateVersion=1"), { { "Authorization", "Bearer abc" } });
    ASSERT_EQ(result.status, 200);
    const QJsonObject body = result.json();
    EXPECT_EQ(body.value("negotiateVersion").toInt(), 1);
    EXPECT_FALSE(body.value("connectionId").toString().isEmpty());
    EXPECT_FALSE(body.value("connectionToken").toString().isEmpty());
    // The two must differ because they are not interchangeable: the tests below open transports
    // with the connectionToken, passed as the "id" query parameter.
    EXPECT_NE(body.value("connectionId"), body.value("connectionToken"));
    const QJsonArray transports = body.value("availableTransports").toArray();
    // Fatal, since the lines below index both entries. The order counts too: WebSockets stands
    // before LongPolling.
    ASSERT_EQ(transports.size(), 2);
    EXPECT_EQ(transports[0].toObject().value("transport").toString(), "WebSockets");
    EXPECT_EQ(transports[0].toObject().value("transferFormats").toArray(),
        (QJsonArray { "Text", "Binary" }));
    EXPECT_EQ(transports[1].toObject().value("transport").toString(), "LongPolling");
    // The header is kept whole, with its scheme, not just the token after it.
    EXPECT_EQ(server.hub().authorizationHeaders(), QList<QByteArray> { "Bearer abc" });
    EXPECT_EQ(server.requestsTo("/tripHub/negotiate").size(), 1);
}

TEST_F(DevHubTest, NegotiateRefusals)
{
    struct Case {
        const char* name;
        std::function<void(DevHub&)> setUp;
        HeaderList headers;
        int status;
    };
    // Each row has one reason for its answer. The 503 row sends a good header, so that a missing
    // authorization cannot be what refuses it, and the 200 row sends none, to show that the switch
    // alone lets it in.
    const QList<Case> cases {
        { "no header", [](DevHub&) {}, {}, 401 },
        { "empty bearer", [](DevHub&) {}, { { "Authorization", "Bearer " } }, 401 },
        { "basic", [](DevHub&) {}, { { "Authorization", "Basic eDp5" } }, 401 },
        { "not required", [](DevHub& hub) { hub.setRequireAuthorization(false); }, {}, 200 },
        { "refused", [](DevHub& hub) { hub.setRefuseConnections(true); },
            { { "Authorization", "Bearer abc" } }, 503 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset comes before the row's setUp; the other way round it could undo the very setting
        // the row is about.
        server.reset();
        c.setUp(server.hub());
        EXPECT_EQ(httpRequest("POST", hubUrl("/negotiate?negotiateVersion=1"), c.headers).status,
            c.status);
    }
}

TEST_F(DevHubTest, HandshakeInvocationsAndCompletions)
{
    // Both spies exist before the client connects, because a QSignalSpy counts only what is
    // emitted after it was made.
    QSignalSpy connected(&server.hub(), &DevHub::clientConnected);
    QSignalSpy invoked(&server.hub(), &DevHub::invoked);
    HubTestClient client(server.origin());
    ASSERT_TRUE(client.connectSocket());
    EXPECT_EQ(server.hub().clientCount(), 0); // not before the handshake
    client.sendText("{\"protocol\":\"json\",\"version\":1}\x1e");
    EXPECT_EQ(client.nextRecord(), QByteArray("{}"));
    EXPECT_EQ(server.hub().clientCount(), 1);
    EXPECT_EQ(connected.count(), 1);

    // The error is tied to the target name: calls to "Fails" complete with "boom", while
    // SendDriverLocation still completes with a null result.
    server.hub().setCompletionError("Fails", "boom");
    // Without an id: no completion. With one: a completion with a null result or the error.
    client.sendText(
        R"({"type":1,"target":"SendDriverLocation","arguments":[{"Latitude":24.7,"Longitude":46.6,"TripId":7}]})"
        "\x1e");
    // A raw string does not process escapes, so the 0x1E that ends the record has to stand in an
    // ordinary literal beside it.
    client.sendText(R"({"type":1,"invocationId":"1","target":"SendDriverLocation","arguments":[]})"
                    "\x1e");
    client.sendText(R"({"type":1,"invocationId":"2","target":"Fails","arguments":[1]})"
                    "\x1e");
    // Three invocations went out but the first had no id. Had it been completed too, that
    // completion would arrive here and the comparison with id "1" would fail.
    const std::optional<QJsonObject> first = client.nextMessage();
    ASSERT_TRUE(first);
    // Whole objects are compared, so "result" must be present as null, not left out, and no
    // "error" key may stand beside it.
    EXPECT_EQ(*first,
        (QJsonObject { { "type", 3 }, { "invocationId", "1" }, { "result", QJsonValue::Null } }));
    const std::optional<QJsonObject> second = client.nextMessage();
    ASSERT_TRUE(second);
    EXPECT_EQ(
        *second, (QJsonObject { { "type", 3 }, { "invocationId", "2" }, { "error", "boom" } }));

    // No wait is needed: the completion for id "2" has arrived, and that invocation was the last
    // record sent.
    const QList<DevInvocation> received = server.hub().received();
    ASSERT_EQ(received.size(), 3);
    EXPECT_EQ(received[0].target, "SendDriverLocation");
    EXPECT_TRUE(received[0].invocationId.isEmpty());
    EXPECT_EQ(received[0].arguments[0].toObject().value("TripId").toInt(), 7);
    EXPECT_EQ(received[1].invocationId, "1");
    EXPECT_EQ(received[2].target, "Fails");
    EXPECT_EQ(invoked.count(), 3);
}

TEST_F(DevHubTest, RecordsMayShareOrSpanFrames)
{
    HubTestClient client(server.origin());
    ASSERT_TRUE(client.connectSocket());
    // The handshake and a first invocation in one frame; a second invocation over three frames.
    client.sendText("{\"protocol\":\"json\",\"version\":1}\x1e{\"type\":1,\"target\":\"A\","
                    "\"arguments\":[]}\x1e");
    // B is complete only at the first 0x1E of the third frame, so the hub has to keep the
    // unfinished text between frames. The rest of that frame is a ping, type 6, which must not
    // count as an invocation: the total stays 2.
    client.sendText("{\"type\":1,\"tar");
    client.sendText("get\":\"B\",\"arguments\":[2]");
    client.sendText("}\x1e{\"type\":6}\x1e");
    // Neither invocation has an id, so no completion will tell when they are handled; the test has
    // to poll the hub.
    ASSERT_TRUE(waitFor([&] { return server.hub().received().size() == 2; }));
    EXPECT_EQ(server.hub().received()[0].target, "A");
    EXPECT_EQ(server.hub().received()[1].target, "B");
    EXPECT_EQ(server.hub().received()[1].arguments, QJsonArray { 2 });
    EXPECT_EQ(client.nextRecord(), QByteArray("{}"));
}

TEST_F(DevHubTest, ServerMessagesPingsAndRawFrames)
{
    HubTestClient client(server.origin());
    ASSERT_TRUE(client.connectAndHandshake());
    const QJsonArray arguments { QJsonObject { { "TripId", 5 }, { "TripStatusId", 3 } } };
    server.hub().send("ReceiveTripUpdate", arguments);
    // nextMessage gives an optional. An empty one compares unequal to the object, so a message
    // that never comes fails the check without being dereferenced.
    EXPECT_EQ(client.nextMessage(),
        (QJsonObject {
            { "type", 1 }, { "target", "ReceiveTripUpdate" }, { "arguments", arguments } }));

    // sendRaw adds no separator and does not look at the text. Here the key "arguments" is cut in
    // two, and the second frame completes that record and carries a whole ping as well.
    server.hub().sendRaw("{\"type\":1,\"target\":\"X\",\"argu");
    server.hub().sendRaw("ments\":[]}\x1e{\"type\":6}\x1e");
    EXPECT_EQ(client.nextMessage().value_or(QJsonObject {}).value("target").toString(), "X");
    EXPECT_EQ(client.nextMessage(), (QJsonObject { { "type", 6 } }));
    // Counted before the ping interval is set, since each ping would add a frame.
    EXPECT_EQ(client.frames.size(), 4); // handshake reply, send, two raw frames

    // The ping sent by hand was already taken above, so the next type 6 message has to come from
    // the timer.
    server.hub().setPingIntervalMs(20);
    EXPECT_EQ(client.nextMessage(), (QJsonObject { { "type", 6 } }));
}

TEST_F(DevHubTest, CloseWithErrorAndReconnectFlag)
{
    struct Case {
        std::optional<QString> error;
        bool allowReconnect;
        QJsonObject expected;
    };
    // The first row shows that an absent error and a false flag are left out of the close message,
    // not sent as null or false.
    const QList<Case> cases {
        { std::nullopt, false, { { "type", 7 } } },
        { QString("Server is shutting down"), true,
            { { "type", 7 }, { "error", "Server is shutting down" }, { "allowReconnect", true } } },
    };
    for (const Case& c : cases) {
        HubTestClient client(server.origin());
        ASSERT_TRUE(client.connectAndHandshake());
        // Made anew in each round, after the handshake, so the count of 1 belongs to this round's
        // client alone.
        QSignalSpy gone(&server.hub(), &DevHub::clientDisconnected);
        server.hub().closeAll(c.error, c.allowReconnect);
        EXPECT_EQ(client.nextMessage(), c.expected);
        EXPECT_TRUE(client.waitForDisconnect());
        EXPECT_EQ(gone.count(), 1);
        EXPECT_EQ(server.hub().clientCount(), 0);
    }
}

TEST_F(DevHubTest, DropAndClientCloseEndTheConnection)
{
    HubTestClient dropped(server.origin());
    ASSERT_TRUE(dropped.connectAndHandshake());
    server.hub().dropAll();
    EXPECT_TRUE(dropped.waitForDisconnect());
    EXPECT_TRUE(dropped.records.isEmpty()); // no close message
    EXPECT_EQ(server.hub().clientCount(), 0);

    HubTestClient leaving(server.origin());
    ASSERT_TRUE(leaving.connectAndHandshake());
    // The client only sends the close message and leaves its socket open; ending the connection is
    // up to the server, which reads the message later, hence the wait.
    leaving.sendText("{\"type\":7}\x1e");
    EXPECT_TRUE(waitFor([&] { return server.hub().clientCount() == 0; }));
}

TEST_F(DevHubTest, RefusedUpgrades)
{
    // An id nobody negotiated.
    HubTestClient stranger(server.origin());
    // Opens the socket directly, without the negotiate step that would have supplied a known
    // token.
    stranger.socket.open(
        QUrl("ws://127.0.0.1:" + QString::number(server.port()) + "/tripHub?id=nope"));
    EXPECT_TRUE(stranger.waitForDisconnect());

    // A token opens one socket only.
    HubTestClient first(server.origin());
    // connectSocket has negotiated and used up this token, and the first socket is still open
    // while the second one tries the same token.
    ASSERT_TRUE(first.connectSocket());
    HubTestClient second(server.origin());
    second.socket.open(QUrl("ws://127.0.0.1:" + QString::number(server.port())
        + "/tripHub?id=" + first.negotiation.value("connectionToken").toString()));
    EXPECT_TRUE(second.waitForDisconnect());

    // Refusing after negotiate keeps the socket out.
    HubTestClient late(server.origin());
    // The negotiate below sends no Authorization header, so the hub must not ask for one.
    server.hub().setRequireAuthorization(false);
    const HttpResult negotiated = httpRequest("POST", hubUrl("/negotiate?negotiateVersion=1"));
    // Refusal is switched on only now. Earlier, negotiate itself would answer 503 and give no
    // token, and the socket would be turned away just for an unknown id.
    server.hub().setRefuseConnections(true);
    late.socket.open(QUrl("ws://127.0.0.1:" + QString::number(server.port())
        + "/tripHub?id=" + negotiated.json().value("connectionToken").toString()));
    EXPECT_TRUE(late.waitForDisconnect());
    // The first socket passed the upgrade but sent no handshake, so it does not count as a client
    // either.
    EXPECT_EQ(server.hub().clientCount(), 0);
}

TEST_F(DevHubTest, UnsupportedHandshakeIsAnsweredWithAnError)
{
    HubTestClient client(server.origin());
    ASSERT_TRUE(client.connectSocket());
    client.sendText("{\"protocol\":\"messagepack\",\"version\":1}\x1e");
    // The refusal must reach the client as a record before the connection ends. Only the presence
    // of "error" is checked, not its wording.
    const std::optional<QJsonObject> reply = client.nextMessage();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->contains("error"));
    EXPECT_TRUE(client.waitForDisconnect());
}

TEST_F(DevHubTest, LongPollingWhenWebSocketsAreOff)
{
    // Set before negotiating, because the choice shows in the list of transports that negotiate
    // returns.
    server.hub().setWebSocketsEnabled(false);
    const HeaderList auth { { "Authorization", "Bearer abc" } };
    const QJsonObject negotiated
        = httpRequest("POST", hubUrl("/negotiate?negotiateVersion=1"), auth).json();
    const QJsonArray transports = negotiated.value("availableTransports").toArray();
    ASSERT_EQ(transports.size(), 1);
    EXPECT_EQ(transports[0].toObject().value("transport").toString(), "LongPolling");
    const QString url = hubUrl("?id=" + negotiated.value("connectionToken").toString());

    EXPECT_EQ(httpRequest("GET", url).status, 200); // opens the transport
    // Polls and posts carry no Authorization header; after negotiate the token in the address is
    // enough to find the connection.
    EXPECT_EQ(
        httpRequest("POST", url, {}, "{\"protocol\":\"json\",\"version\":1}\x1e").status, 200);
    // A poll returns the raw body, so the 0x1E is still there, unlike in nextRecord.
    EXPECT_EQ(httpRequest("GET", url).body, QByteArray("{}\x1e"));
    EXPECT_EQ(server.hub().clientCount(), 1);

    httpRequest("POST", url, {},
        "{\"type\":1,\"invocationId\":\"9\",\"target\":\"SendDriverLocation\",\"arguments\":[]}"
        "\x1e");
    // chopped(1) takes off the closing 0x1E, which the JSON parser would otherwise reject as
    // trailing garbage.
    EXPECT_EQ(QJsonDocument::fromJson(httpRequest("GET", url).body.chopped(1))
                  .object()
                  .value("invocationId")
                  .toString(),
        "9");

    // No poll is open at this moment, so the message has to be held until the next GET fetches it.
    server.hub().send("ReceiveDriverLocation", { 1 });
    EXPECT_TRUE(httpRequest("GET", url).body.contains("ReceiveDriverLocation"));

    server.hub().closeAll(QString("bye"));
    // The end takes three polls: the first delivers the close message, the second answers 204 to
    // say that the transport is over, and by the third the id is no longer known.
    EXPECT_TRUE(httpRequest("GET", url).body.contains("\"type\":7"));
    EXPECT_EQ(httpRequest("GET", url).status, 204);
    EXPECT_EQ(httpRequest("GET", url).status, 404);
}

} // namespace
