/*
 * Exercises the HTTP side of the local server: fixtures, login and bearer tokens, scripted
 * replies, the request record and the log. A request to a route is answered by a script if there
 * is one; otherwise the token check comes first and then the route itself, so an unknown route
 * gives 401 without a token and 404 with one. Most tests go through a real client, while those
 * about exact bytes write to the socket with rawHttp. The record and the scripts belong to the
 * server and last until they are cleared or reset.
 */
#include "devserver/DevServer.h"
#include "tests/devserver/DevTestClient.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Each test has its own server, so accounts, tokens, scripts and recorded requests do not pass
// from one test to another.
class DevServerRestTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    // The route is joined on as it is, so it may carry a query and has to be percent-encoded
    // already.
    QString api(const QString& route) const { return server.origin() + "/api/" + route; }
    // Makes a real login request, which therefore appears in the request record and the log. The
    // token is looked up by a dotted path in which 0 is an array index; after a refused login the
    // model is null and there is no token to return.
    QString login(const QString& phone = "501234567", const QString& password = "123456")
    {
        const HttpResult result
            = httpRequest("GET", api("Users/Login?Password=" + password + "&PhoneNumber=" + phone));
        return result.at("model.Token.0.access_token").toString();
    }

    DevServer server;
};

TEST_F(DevServerRestTest, MetadataFixtureIsAnEnvelope)
{
    const HttpResult result = httpRequest("GET", api("MetaData/GetAll"));
    ASSERT_EQ(result.status, 200);
    const QJsonObject body = result.json();
    EXPECT_TRUE(body.value("model").isObject());
    EXPECT_TRUE(body["model"]["cities"].isArray());
    EXPECT_EQ(body["metas"]["result"].toString(), "success");
}

TEST_F(DevServerRestTest, LoginIssuesATokenThatOpensTheUserRoutes)
{
    const HttpResult wrong
        = httpRequest("GET", api("Users/Login?Password=nope&PhoneNumber=501234567"));
    // Wrong credentials give 400 with a code of their own; 401 is kept for routes called without a
    // valid token.
    EXPECT_EQ(wrong.status, 400);
    EXPECT_EQ(wrong.at("errors.Code").toInt(), 7);
    EXPECT_TRUE(wrong.json().value("model").isNull());

    const HttpResult result
        = httpRequest("GET", api("Users/Login?Password=123456&PhoneNumber=501234567"));
    ASSERT_EQ(result.status, 200);
    const QJsonObject user = result.json().value("model").toObject();
    EXPECT_EQ(user.value("PhoneNumber").toString(), "501234567");
    EXPECT_TRUE(user.value("Enabled").toBool());
    const QJsonObject token = user.value("Token").toArray().at(0).toObject();
    EXPECT_EQ(token.value("token_type").toString(), "bearer");
    const QString accessToken = token.value("access_token").toString();
    ASSERT_FALSE(accessToken.isEmpty());
    // The requests below go on with the first token, so this also shows that a later login does
    // not end an earlier one.
    EXPECT_NE(login(), accessToken); // every log in is a fresh token

    const HeaderList bearer { { "Authorization", "Bearer " + accessToken.toUtf8() } };
    const HttpResult profile = httpRequest("GET", api("Users/GetUserProfile"), bearer);
    ASSERT_EQ(profile.status, 200);
    EXPECT_EQ(profile.at("model.Id").toInt(), user.value("Id").toInt());
    // The profile repeats the token the request came with, not the newer one from the second
    // login.
    EXPECT_EQ(profile.at("model.Token.0.access_token").toString(), accessToken);

    const HttpResult added = httpRequest("POST", api("users/AddToken"),
        bearer + HeaderList { { "Content-Type", "application/json" } },
        R"({"OS":"ios","Token":"push-1"})");
    ASSERT_EQ(added.status, 200);
    EXPECT_EQ(added.at("model.Token").toString(), "push-1");
    EXPECT_EQ(added.at("model.UserId").toInt(), user.value("Id").toInt());
    // Looks past the reply into the state, to see that the push token was stored under the user
    // the bearer token stands for.
    EXPECT_EQ(server.state().notifications.deviceTokens(user.value("Id").toInt()),
        QList<QString> { "push-1" });
}

TEST_F(DevServerRestTest, RoutesWithABearerHeaderAnswer401WithoutAValidToken)
{
    // Keeps the "Bearer " prefix, seven characters long; the row with mid(7) cuts it off to send
    // the bare token.
    const QByteArray valid = "Bearer " + login().toUtf8();
    struct Case {
        QByteArray method;
        QString route;
        QByteArray authorization;
        int status;
    };
    // The rows separate no header, an empty bearer, an invented token and a good one. The public
    // routes must answer 200 even with the empty bearer, so a useless header there is ignored, not
    // refused.
    const QList<Case> cases {
        { "GET", "Users/GetUserProfile", {}, 401 },
        { "GET", "Users/GetUserProfile", "Bearer ", 401 },
        { "GET", "Users/GetUserProfile", "Bearer made-up", 401 },
        { "GET", "Users/GetUserProfile", valid.mid(7), 401 }, // the token without "Bearer "
        { "POST", "users/AddToken", {}, 401 },
        { "GET", "SomethingUnknown", {}, 401 }, // unknown routes are not public either
        { "GET", "SomethingUnknown", valid, 404 },
        { "GET", "Users/GetUserProfile", valid, 200 },
        { "GET", "MetaData/GetAll", {}, 200 },
        { "GET", "MetaData/GetAll", "Bearer ", 200 },
        { "GET", "Users/Login?Password=123456&PhoneNumber=551234567", {}, 200 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.route + " " + QString::fromUtf8(c.authorization)).toStdString());
        HeaderList headers;
        // An empty value here means no header at all, which is a different case from the rows that
        // send "Bearer " with nothing after it.
        if (!c.authorization.isEmpty())
            headers.append({ "Authorization", c.authorization });
        const HttpResult result
            = httpRequest(c.method, api(c.route), headers, c.method == "POST" ? "{}" : "");
        EXPECT_EQ(result.status, c.status);
        // Refusals must keep the envelope too: a client reads the code from "errors" whatever the
        // status.
        if (c.status >= 400) {
            EXPECT_TRUE(result.json().value("errors").isObject());
        }
    }
}

TEST_F(DevServerRestTest, DeepLinkCodeSignsInWithoutAToken)
{
    // The values are the request id, the code and the user id, as the query and the expected
    // profile below show.
    server.state().accounts.addDeepLinkCode(77, 4242, 2);
    const HttpResult good
        = httpRequest("GET", api("VerifyDeeplinkCode?DeeplinkCode=4242&RequestId=77"),
            { { "Authorization", "Bearer " } });
    ASSERT_EQ(good.status, 200);
    EXPECT_EQ(good.at("model.Id").toInt(), 2);
    EXPECT_FALSE(good.at("model.Token.0.access_token").toString().isEmpty());

    const HttpResult bad
        = httpRequest("GET", api("VerifyDeeplinkCode?DeeplinkCode=1&RequestId=77"));
    EXPECT_EQ(bad.status, 400);
    EXPECT_EQ(bad.at("errors.Code").toInt(), 6);

    // With no parameters the route gives a success with a null model, not an error as for a wrong
    // code.
    const HttpResult none = httpRequest("GET", api("VerifyDeeplinkCode"));
    EXPECT_EQ(none.status, 200);
    EXPECT_TRUE(none.json().value("model").isNull());
}

TEST_F(DevServerRestTest, ScriptedRepliesNextAlwaysAndReset)
{
    const QString route = "MetaData/GetAll";
    // Scripts for one route queue up and are used in the order they were added, one per request.
    server.scriptNext(route, DevReply { .status = 500, .body = "first" });
    server.scriptNext(route,
        DevReply { .status = 201,
            .body = "second",
            .headers = { { "Content-Type", "text/plain" }, { "X-Case", "2" } } });
    EXPECT_EQ(httpRequest("GET", api(route)).body, QByteArray("first"));
    const HttpResult second = httpRequest("GET", api(route));
    EXPECT_EQ(second.status, 201);
    EXPECT_EQ(second.body, QByteArray("second"));
    EXPECT_EQ(
        httpRequest("GET", api(route)).status, 200); // the queue is used up: the fixture again

    // Scripts win over the token check and stay until reset; a next script goes first.
    server.scriptAlways("Users/GetUserProfile", DevServer::modelReply(QJsonObject { { "Id", 9 } }));
    // Added after the lasting script and still served first. Once it is used up, the lasting one
    // answers both requests in the loop.
    server.scriptNext("Users/GetUserProfile", DevServer::errorReply(400, 3, "x"));
    // Sent without a token: 400 comes from the script, where the token check would have given 401.
    EXPECT_EQ(httpRequest("GET", api("Users/GetUserProfile")).status, 400);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(httpRequest("GET", api("Users/GetUserProfile")).at("model.Id").toInt(), 9);
    // Other routes and other letter cases are not touched.
    EXPECT_EQ(httpRequest("GET", api("users/GetUserProfile")).status, 401);
    server.reset();
    EXPECT_EQ(httpRequest("GET", api("Users/GetUserProfile")).status, 401);
    // The reset empties the request record as well, so only the request just above is counted out
    // of all those made in this test.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(DevServerRestTest, ScriptedDelayAndDrop)
{
    // The delay leaves time to look at the server between the arrival of the request and its
    // reply.
    server.scriptNext("MetaData/GetAll", DevReply { .status = 200, .body = "{}", .delayMs = 400 });
    QNetworkAccessManager manager;
    // Uses a manager of its own because get() returns at once, while the checks below have to run
    // with the reply still outstanding.
    QNetworkReply* delayed = manager.get(QNetworkRequest(QUrl(api("MetaData/GetAll"))));
    // The request is recorded when it arrives, not when it is answered, so the record tells that
    // the delay has begun.
    ASSERT_TRUE(waitFor([&] { return !server.requestsTo("/api/MetaData/GetAll").isEmpty(); }));
    // A reply held back by its script keeps the server busy until it is written.
    EXPECT_FALSE(server.isIdle());
    EXPECT_FALSE(delayed->isFinished());
    ASSERT_TRUE(server.waitIdle());
    // An idle server has written the reply, but the client may not have read it yet, so this is a
    // second wait.
    ASSERT_TRUE(waitFor([&] { return delayed->isFinished(); }));
    EXPECT_EQ(delayed->readAll(), QByteArray("{}"));
    delete delayed;

    // A dropped connection sends not a byte.
    server.scriptNext("MetaData/GetAll", DevReply { .drop = true });
    EXPECT_TRUE(
        rawHttp(server.port(), "GET /api/MetaData/GetAll HTTP/1.1\r\nHost: x\r\n\r\n").isEmpty());

    // QNetworkAccessManager sends again when a connection closes before the reply, so a
    // client sees the failure only when every attempt is dropped.
    server.clearRequests();
    server.scriptAlways("MetaData/GetAll", DevReply { .drop = true });
    const HttpResult dropped = httpRequest("GET", api("MetaData/GetAll"));
    EXPECT_TRUE(dropped.finished);
    // Status 0 means that no status line ever arrived.
    EXPECT_EQ(dropped.status, 0);
    EXPECT_EQ(dropped.error, QNetworkReply::RemoteHostClosedError);
    // How often the client tries again is its own affair, so only the lower bound is checked.
    EXPECT_GE(server.requests().size(), 1);
    server.reset();
    EXPECT_EQ(httpRequest("GET", api("MetaData/GetAll")).status, 200);
}

TEST_F(DevServerRestTest, RecordsRequestsExactlyAsTheyArrived)
{
    QSignalSpy received(&server, &DevServer::requestReceived);
    // Written by hand, because a client library would normalise the header names, their order and
    // the escapes that this test is about.
    const QByteArray raw = "POST /api/Some%20Route?b=%2Fx%7e&a=1+2&c=%C3%A9 HTTP/1.1\r\n"
                           "Host: 127.0.0.1\r\n"
                           "X-Zeta: last-letter\r\n"
                           "authorization: Bearer abc\r\n"
                           "X-Alpha:  padded  \r\n"
                           "Content-Length: 10\r\n"
                           "Connection: close\r\n"
                           "\r\n"
                           "{\"k\":\"v\"} ";
    const QByteArray response = rawHttp(server.port(), raw);
    // "abc" was never issued, so the request is refused, yet it must be recorded like any other.
    EXPECT_TRUE(response.startsWith("HTTP/1.1 401 ")) << response.toStdString();

    ASSERT_EQ(server.requests().size(), 1);
    const DevRequest request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    // The path is decoded, but the query stays as sent: %2F, the lower-case %7e and the plus sign
    // are untouched, so a test can check a client's exact encoding.
    EXPECT_EQ(request.path, "/api/Some Route");
    EXPECT_EQ(request.query, "b=%2Fx%7e&a=1+2&c=%C3%A9");
    const HeaderList expected { { "Host", "127.0.0.1" }, { "X-Zeta", "last-letter" },
        { "authorization", "Bearer abc" }, { "X-Alpha", "padded" }, { "Content-Length", "10" },
        { "Connection", "close" } };
    // Names keep their letter case and their order, and only the blanks around a value are
    // removed. The lookup by name below ignores case.
    EXPECT_EQ(request.headers, expected);
    EXPECT_EQ(request.header("AUTHORIZATION"), "Bearer abc");
    EXPECT_TRUE(request.header("X-Missing").isEmpty());
    // The JSON is nine bytes and Content-Length says ten, so the trailing blank belongs to the
    // body and must be kept.
    EXPECT_EQ(request.body, "{\"k\":\"v\"} ");
    EXPECT_EQ(received.count(), 1);
    // Lookup goes by the decoded path; the encoded spelling finds nothing.
    EXPECT_EQ(server.requestsTo("/api/Some Route").size(), 1);
    EXPECT_TRUE(server.requestsTo("/api/Some%20Route").isEmpty());
    server.clearRequests();
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(DevServerRestTest, KeepsOnlyTheLatestRequestsInOrder)
{
    const qsizetype extra = 10;
    int answered = 0;
    DevRequest request;
    request.method = "GET";
    for (qsizetype i = 0; i < DevServer::maxRecorded + extra; ++i) {
        request.path = QStringLiteral("/__services/nothing/%1").arg(i);
        // Calls the server directly, with no socket, which keeps this many requests quick. The
        // counter is read right after the loop, so each reply has to come before dispatch returns.
        server.dispatch(request, [&answered](const DevReply&) { ++answered; });
    }
    EXPECT_EQ(answered, DevServer::maxRecorded + extra); // every one is still answered
    const QList<DevRequest> kept = server.requests();
    ASSERT_EQ(kept.size(), DevServer::maxRecorded);
    // With ten requests too many, numbers 0 to 9 are dropped from the front and number 10 is the
    // oldest one left.
    EXPECT_EQ(kept.first().path, QStringLiteral("/__services/nothing/%1").arg(extra));
    EXPECT_EQ(kept.last().path,
        QStringLiteral("/__services/nothing/%1").arg(DevServer::maxRecorded + extra - 1));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/__services/nothing/0")).isEmpty());
}

TEST_F(DevServerRestTest, KeepAliveChunkedAndMalformedRequests)
{
    // Two requests on one connection, the second with a chunked body.
    const QByteArray pipelined
        = "GET /api/MetaData/GetAll HTTP/1.1\r\nHost: x\r\n\r\n"
          "POST /api/getFAQs HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
          "Connection: close\r\n\r\n4\r\nabcd\r\n3\r\nefg\r\n0\r\n\r\n";
    // Only the second request asks to close, so the first must leave the connection open for the
    // bytes that follow it.
    const QByteArray both = rawHttp(server.port(), pipelined);
    EXPECT_EQ(both.count("HTTP/1.1 200 OK"), 2);
    ASSERT_EQ(server.requests().size(), 2);
    // The chunks of 4 and 3 bytes are joined, and their size lines do not show up in the body.
    EXPECT_EQ(server.requests()[1].body, "abcdefg");

    // Each sample breaks at another point: the request line, a target without a leading slash, a
    // header without a colon, and a negative length.
    for (const QByteArray& bad :
        { QByteArray("NOT A REQUEST\r\n\r\n"), QByteArray("GET noslash HTTP/1.1\r\n\r\n"),
            QByteArray("GET / HTTP/1.1\r\nBad Header\r\n\r\n"),
            QByteArray("POST / HTTP/1.1\r\nContent-Length: -5\r\n\r\n") }) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_TRUE(rawHttp(server.port(), bad).startsWith("HTTP/1.1 400 "));
    }
}

TEST_F(DevServerRestTest, UnknownRoutesAndUnsafeFixtureNames)
{
    // A valid token is needed to get this far; without one these routes would answer 401 and the
    // 404 would go untested.
    const QByteArray bearer = "Bearer " + login().toUtf8();
    // Route names are case-sensitive, so "metadata/getall" is as unknown as an invented name, and
    // encoded dots and slashes do not lead out of the fixtures.
    for (const QString& route :
        { QString("NoSuchRoute"), QString("..%2F..%2Fetc%2Fpasswd"), QString("metadata/getall") }) {
        SCOPED_TRACE(route.toStdString());
        const HttpResult result = httpRequest("GET", api(route), { { "Authorization", bearer } });
        EXPECT_EQ(result.status, 404);
        EXPECT_EQ(result.at("errors.Code").toInt(), 404);
    }
    // Clients fold "..", so send it raw.
    EXPECT_TRUE(rawHttp(server.port(),
        "GET /api/MetaData/../MetaData/GetAll HTTP/1.1\r\nAuthorization: " + bearer
            + "\r\nConnection: close\r\n\r\n")
                    .startsWith("HTTP/1.1 404 "));
    // A fixture name that climbs out of its directory gives a 500, while a plain dot inside a
    // name, as in the next line, is fine. The second argument there sets the reply's status.
    EXPECT_EQ(server.fixtureReply("../CMakeLists").status, 500);
    EXPECT_EQ(server.fixtureReply("Users/Login.not-verified", 400).status, 400);
    // Outside /api/ there is no token check in front: an unknown path gives 404 even without a
    // header.
    EXPECT_EQ(httpRequest("GET", server.origin() + "/elsewhere").status, 404);
}

TEST_F(DevServerRestTest, LogLinesCarryNoSecrets)
{
    QList<QByteArray> lines;
    server.setLogSink([&lines](const QByteArray& line) { lines.append(line); });
    const QString token = login("501234567", "s3cret-pass");
    login();
    server.state().accounts.addDeepLinkCode(5, 918273, 1);
    httpRequest("GET", api("VerifyDeeplinkCode?DeeplinkCode=918273&RequestId=5"));
    // The login() in the header is a request of its own and runs first. That makes six lines in
    // all: three logins, the deep link, this request and the negotiate.
    httpRequest("GET", api("Users/Verify?PhoneNumber=501234567&Vcode=555111"),
        { { "Authorization", "Bearer " + login().toUtf8() } });
    httpRequest("POST", server.origin() + "/tripHub/negotiate?negotiateVersion=1",
        { { "Authorization", "Bearer hub-secret-token" } });
    ASSERT_EQ(lines.size(), 6);
    // A line holds the method, the path and the status. The query is left out, since that is where
    // passwords and codes travel.
    EXPECT_EQ(lines[0], "GET /api/Users/Login 400");
    EXPECT_EQ(lines[1], "GET /api/Users/Login 200");
    for (const QByteArray& line : lines) {
        // "123456" is the default password but also part of the phone number 501234567, so a
        // logged phone number would fail here as well.
        for (const QByteArray secret :
            { "s3cret", "123456", "918273", "555111", "hub-secret", "dev-", "Bearer" })
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
}

} // namespace
