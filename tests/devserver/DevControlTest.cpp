#include "devserver/DevServer.h"
#include "devserver/DevServices.h"
#include "tests/devserver/DevTestClient.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

class DevControlTest : public ::testing::Test {
protected:
    // A server that fails to start is a fatal failure, and the test body is then not run.
    void SetUp() override { ASSERT_TRUE(server.start()); }
    QString url(const QString& path) const { return server.origin() + path; }

    DevServer server;
};

TEST_F(DevControlTest, HubSendReachesTheConnectedClient)
{
    HubTestClient client(server.origin());
    // The handshake has to be complete first, so that the send below counts this client as its one
    // recipient.
    ASSERT_TRUE(client.connectAndHandshake());
    const HttpResult sent = httpRequest("POST", url("/__dev/hub/send"), {},
        R"({"target":"ReceiveTripRequest","arguments":[{"Id":12}]})");
    ASSERT_EQ(sent.status, 200);
    EXPECT_EQ(sent.json().value("clients").toInt(), 1);
    const std::optional<QJsonObject> message = client.nextMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->value("target").toString(), "ReceiveTripRequest");
    EXPECT_EQ(message->value("arguments").toArray(), (QJsonArray { QJsonObject { { "Id", 12 } } }));

    // Three ways to be refused: text that isn't JSON, a message without arguments, and a target
    // that isn't a string.
    for (const QByteArray& bad : { QByteArray("not json"), QByteArray(R"({"target":"X"})"),
             QByteArray(R"({"target":1,"arguments":[]})") })
        EXPECT_EQ(httpRequest("POST", url("/__dev/hub/send"), {}, bad).status, 400);
    EXPECT_EQ(httpRequest("GET", url("/__dev/hub/send")).status, 405);

    EXPECT_EQ(httpRequest("POST", url("/__dev/hub/close"), {}, R"({"error":"bye"})").status, 200);
    // nextMessage() returns an optional. An empty one compares unequal to the object, so a missing
    // message fails here without a separate check.
    EXPECT_EQ(client.nextMessage(), (QJsonObject { { "type", 7 }, { "error", "bye" } }));
}

TEST_F(DevControlTest, PushServiceRegistersAndDelivers)
{
    HubTestClient push(server.origin()); // only its socket and record-free frames are used
    push.socket.open(QUrl("ws://127.0.0.1:" + QString::number(server.port()) + "/__services/push"));
    // The registration arrives unasked once the socket is open. Waiting for it makes it frame 0,
    // and the notification below frame 1.
    ASSERT_TRUE(waitFor([&] { return !push.frames.isEmpty(); }));
    const QJsonObject registration = QJsonDocument::fromJson(push.frames.first()).object();
    EXPECT_EQ(registration.value("type").toString(), "registration");
    // The token sent to the client must be the one the server keeps, and the only one in its list.
    EXPECT_EQ(
        server.services().pushTokens(), QList<QString> { registration.value("token").toString() });

    const QByteArray payload = R"({"TripId":5,"NotificationType":"3","IsPassenger":"true"})";
    const HttpResult delivered = httpRequest("POST", url("/__dev/push"), {}, payload);
    ASSERT_EQ(delivered.status, 200);
    EXPECT_EQ(delivered.json().value("delivered").toInt(), 1);
    ASSERT_TRUE(waitFor([&] { return push.frames.size() == 2; }));
    const QJsonObject notification = QJsonDocument::fromJson(push.frames[1]).object();
    EXPECT_EQ(notification.value("type").toString(), "notification");
    // The payload arrives unchanged: "3" and "true" stay strings and aren't turned into a number
    // or a boolean.
    EXPECT_EQ(notification.value("payload").toObject(), QJsonDocument::fromJson(payload).object());

    // Valid JSON, but an array where the route needs an object.
    EXPECT_EQ(httpRequest("POST", url("/__dev/push"), {}, "[1]").status, 400);
}

TEST_F(DevControlTest, RequestListNamesKeysButNoValues)
{
    // The status of this call is of no interest; it is made to leave a password and a token in the
    // request log.
    httpRequest("GET",
        server.origin() + "/api/Users/Login?Password=top-secret&PhoneNumber=501234567",
        { { "Authorization", "Bearer sneaky-token" } });
    const HttpResult listed = httpRequest("GET", url("/__dev/requests"));
    ASSERT_EQ(listed.status, 200);
    // Searches the whole body and not single fields, so a value listed under any name would be
    // noticed.
    EXPECT_FALSE(listed.body.contains("top-secret"));
    EXPECT_FALSE(listed.body.contains("sneaky-token"));
    const QJsonObject first = QJsonDocument::fromJson(listed.body).array().at(0).toObject();
    EXPECT_EQ(first.value("path").toString(), "/api/Users/Login");
    EXPECT_EQ(first.value("queryKeys").toArray(), (QJsonArray { "Password", "PhoneNumber" }));
    EXPECT_TRUE(first.value("headerNames").toArray().contains("Authorization"));
}

TEST_F(DevControlTest, DevRoutesAnswerOnlyLoopbackPeers)
{
    HubTestClient client(server.origin());
    ASSERT_TRUE(client.connectAndHandshake());
    for (const auto& [method, path] :
        QList<QPair<QByteArray, QString>> { { "POST", "/__dev/hub/send" },
            { "POST", "/__dev/push" }, { "GET", "/__dev/requests" }, { "POST", "/__dev/reset" } }) {
        SCOPED_TRACE(path.toStdString());
        // Built by hand because a connection from this machine is a loopback one, and the refusal
        // needs a request that isn't.
        DevRequest request { .method = method,
            .path = path,
            .query = {},
            .headers = {},
            .body = R"({"target":"ReceiveTripRequest","arguments":[]})",
            .loopback = false };
        std::optional<DevReply> reply;
        server.dispatch(request, [&reply](const DevReply& r) { reply = r; });
        // dispatch() has to answer before it returns, as nothing is waited for here.
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 403);
    }
    // Lets the server settle before looking at the client, which must have received nothing from
    // the refused send.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(client.records.isEmpty());
    // Refused calls are logged too. As the reset was among them, the two entries made by
    // connecting are still there: 2 + 4 = 6.
    EXPECT_EQ(server.requests().size(), 6); // negotiate, upgrade and the four refused calls
}

TEST_F(DevControlTest, OutsideServiceStandIns)
{
    struct Case {
        QByteArray method;
        QString path;
        int status;
        QByteArray contains;
    };
    const QList<Case> cases {
        { "GET", "/__services/directions/json?origin=24.7,46.6&destination=24.8,46.7", 200,
            "routes" },
        { "GET", "/__services/geocoding?latlng=24.7,46.6", 200, "results" },
        { "GET", "/__services/places/autocomplete?input=Riyadh", 200, "predictions" },
        { "POST", "/__services/analytics/track", 200, "1" },
        { "GET", "/__services/unknown", 404, "unknown service" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const HttpResult result
            = httpRequest(c.method, url(c.path), {}, c.method == "POST" ? "{}" : "");
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(result.body.contains(c.contains)) << result.body.toStdString();
    }
    // Each call leaves one entry, including the one answered with 404.
    EXPECT_EQ(server.requests().size(), cases.size());
    // value(0) gives a default entry when the list is empty, so a missing request fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(server.requestsTo("/__services/analytics/track").value(0).body, "{}");
    // Services can be scripted by their whole path.
    server.scriptNext("/__services/directions/json",
        DevReply { .status = 200, .body = R"({"status":"ZERO_RESULTS"})" });
    EXPECT_TRUE(
        httpRequest("GET", url("/__services/directions/json")).body.contains("ZERO_RESULTS"));
}

} // namespace
