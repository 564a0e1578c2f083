/*
 * Runs the HTTP client against real servers on the loopback interface, so that URL encoding,
 * header order, cancellation and the reply size limit are checked on what really goes over the
 * wire. A request is built by prepare, handed to send, and answered later through a callback while
 * waitFor waits. The echo server reports what arrived as JSON, which a test compares with what it
 * sent. Tests keep the response in an optional, so an empty one means that no callback has run
 * yet.
 */
#include "platform/HttpClient.h"
#include "platform/HttpSession.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Echoes what arrived: method, raw URL, headers in order, body.
class EchoServer {
public:
    EchoServer()
    {
        // The handler captures this to count requests, so the object has to stay in place while
        // the server runs; the QHttpServer member makes it impossible to copy.
        server.route(QStringLiteral("/echo"), [this](const QHttpServerRequest& request) {
            ++answered;
            // An array keeps the order of arrival and repeated names; a JSON object would sort its
            // keys and merge duplicates.
            QJsonArray headers;
            for (const auto& [k, v] : request.headers())
                headers.append(
                    QStringLiteral("%1: %2").arg(QString::fromLatin1(k), QString::fromLatin1(v)));
            QJsonObject o { { QStringLiteral("url"),
                                QString::fromLatin1(request.url().toEncoded()) },
                { QStringLiteral("headers"), headers },
                { QStringLiteral("body"), QString::fromUtf8(request.body()) } };
            return QJsonDocument(o).toJson(QJsonDocument::Compact);
        });
        // A body of the size the query gives, with its length declared.
        server.route(QStringLiteral("/bytes"), [](const QHttpServerRequest& request) {
            // A missing or unreadable n converts to 0 and gives an empty body.
            return QByteArray(
                request.query().queryItemValue(QStringLiteral("n")).toLongLong(), 'x');
        });
        // Port 0 lets the system pick a free port. The return value is the port chosen, or 0 when
        // listening failed.
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    QByteArray url(const QByteArray& path) const
    {
        return "http://127.0.0.1:" + QByteArray::number(port) + path;
    }
    QHttpServer server;
    quint16 port = 0;
    int answered = 0; // requests the route has handled
};
} // namespace

TEST(HttpClient, SendsUrlAndHeadersAsPrepared)
{
    EchoServer echo;
    ASSERT_NE(echo.port, 0);
    HttpClient client;
    const HttpHeaders headers { { "Content-Type", "application/json" }, { "tavro-key", "abc" },
        { "Authorization", "Bearer T" } };
    // The query holds escapes for a comma, a space and a colon. Decoding and encoding it again on
    // the way could turn %3A into a bare colon, which the comparison below would catch.
    const HttpRequest request
        = HttpClient::prepare(echo.url("/echo?A=1&b=%2C%20x&c=a%3Ab"), headers, 5000);
    std::optional<HttpResponse> response;
    client.send(
        request, "POST", R"({"k":1})", &client, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(waitFor([&] { return response.has_value(); }));
    EXPECT_EQ(response->status, 200);
    const QJsonObject o = QJsonDocument::fromJson(response->body).object();
    EXPECT_TRUE(o.value(QStringLiteral("url"))
                    .toString()
                    .endsWith(QStringLiteral("/echo?A=1&b=%2C%20x&c=a%3Ab")))
        << o.value(QStringLiteral("url")).toString().toStdString();
    QStringList names;
    for (const QJsonValue& h : o.value(QStringLiteral("headers")).toArray())
        names << h.toString().section(u':', 0, 0);
    const int ct = names.indexOf(QStringLiteral("Content-Type"));
    const int key = names.indexOf(QStringLiteral("tavro-key"));
    const int auth = names.indexOf(QStringLiteral("Authorization"));
    // Only the relative order counts, as the HTTP stack may add headers of its own. indexOf gives
    // -1 for a missing name; with ct at least 0 and the other two rising from it, all three must
    // be present.
    ASSERT_GE(ct, 0);
    EXPECT_LT(ct, key);
    EXPECT_LT(key, auth);
    EXPECT_EQ(o.value(QStringLiteral("body")).toString(), QStringLiteral(R"({"k":1})"));
}

TEST(HttpClient, ContextGoneMeansNoCallbackAndUnreachableHasNoStatus)
{
    EchoServer echo;
    HttpClient client;
    bool called = false;
    auto context = std::make_unique<QObject>();
    client.send(HttpClient::prepare(echo.url("/echo"), {}, 5000), "GET", QByteArray(),
        context.get(), [&](const HttpResponse&) { called = true; });
    // No events run between send and this line, so the context is gone before the reply can be
    // handled.
    context.reset();
    // The server's count proves that the request went out. Draining afterwards gives a late
    // callback its chance to run, without which the check on called would prove little.
    ASSERT_TRUE(waitFor([&] { return echo.answered == 1; }));
    drainEvents();
    EXPECT_FALSE(called);

    std::optional<HttpResponse> response;
    client.send(HttpClient::prepare("http://127.0.0.1:1/nothing", {}, 2000), "GET", QByteArray(),
        &client, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(waitFor([&] { return response.has_value(); }));
    EXPECT_FALSE(response->hasStatus());
    EXPECT_NE(response->error, HttpError::none);
}

TEST(HttpClient, AnAbortedCallAnswersOnceAsCancelled)
{
    EchoServer echo;
    HttpClient client;
    int answers = 0;
    std::optional<HttpResponse> response;
    // A QPointer turns null when its object is destroyed, so the last check can ask about the call
    // without touching freed memory.
    QPointer<HttpCall> call = client.send(HttpClient::prepare(echo.url("/echo"), {}, 5000), "GET",
        QByteArray(), &client, [&](const HttpResponse& r) {
            ++answers;
            response = r;
        });
    ASSERT_TRUE(call);
    call->abort();
    ASSERT_TRUE(waitFor([&] { return response.has_value(); }));
    // Gives a second answer time to arrive, so that the count of 1 is not just the result of
    // looking too early.
    drainEvents();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(response->error, HttpError::operationCanceled);
    EXPECT_FALSE(response->hasStatus());
    // The call goes once it has answered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(call.isNull());
}

// A reply over the limit is refused before it is all read, whether its length is
// declared or not; one at the limit arrives whole.
TEST(HttpClient, RepliesLargerThanTheLimitAreRefused)
{
    EchoServer echo;
    // Without a declared length: the body runs until the connection closes.
    QTcpServer raw;
    ASSERT_TRUE(raw.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&raw, &QTcpServer::newConnection, &raw, [&raw] {
        QTcpSocket* socket = raw.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            // readyRead can fire several times for one request; the property makes sure that only
            // the first one is answered.
            if (socket->property("answered").toBool())
                return;
            socket->setProperty("answered", true);
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            socket->write(QByteArray(HttpSession::maximumReplyBytes + 4096, 'y'));
            // disconnectFromHost closes only after the queued bytes are written, so the body is
            // not cut short.
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
    const qint64 limit = HttpSession::maximumReplyBytes;
    // The first two cases lie on either side of the limit with a declared length; the third
    // exceeds it by 4096 bytes with no length to read in advance.
    const struct {
        QByteArray url;
        bool refused;
    } cases[] = {
        { echo.url("/bytes?n=" + QByteArray::number(limit)), false },
        { echo.url("/bytes?n=" + QByteArray::number(limit + 1)), true },
        { "http://127.0.0.1:" + QByteArray::number(raw.serverPort()) + "/stream", true },
    };
    HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        std::optional<HttpResponse> response;
        client.send(HttpClient::prepare(c.url, {}, 20000), "GET", QByteArray(), &client,
            [&](const HttpResponse& r) { response = r; });
        ASSERT_TRUE(waitFor([&] { return response.has_value(); }, 20000));
        if (c.refused) {
            // A refused reply carries no status, although the server sent 200, and no partial
            // body, so a caller cannot take a cut-off reply for a whole one.
            EXPECT_FALSE(response->hasStatus());
            EXPECT_EQ(response->error, HttpError::replyTooLarge);
            EXPECT_TRUE(response->body.isEmpty());
        } else {
            EXPECT_EQ(response->status, 200);
            EXPECT_EQ(response->body.size(), limit);
        }
    }
}
