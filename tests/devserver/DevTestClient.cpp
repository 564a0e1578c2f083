/*
 * Drives a server under test over HTTP, raw TCP and WebSocket, turning each asynchronous exchange
 * into a call that waits up to a time limit. A hub session builds on the HTTP part: connectSocket
 * negotiates through httpRequest, then opens the WebSocket with the connection token from that
 * reply. Incoming text is cut into records on one queue, and nextRecord and nextMessage both take
 * from its front. The handshake goes before other messages, so connectAndHandshake uses up the
 * first record as its reply.
 */
#include "tests/devserver/DevTestClient.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QTcpSocket>

QJsonObject HttpResult::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QJsonValue HttpResult::at(const QString& path) const
{
    // A numeric step indexes an array, another step names a key: "model.Token.0.access_token" goes
    // through model, Token and element 0 to access_token. A missing key, a wrong type or an index
    // out of range gives an undefined value, which the remaining steps pass on.
    QJsonValue value = json();
    for (const QString& step : path.split('.')) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        value = isIndex ? value.toArray().at(index) : value.toObject().value(step);
    }
    return value;
}

HttpResult httpRequest(const QByteArray& method, const QString& url, const HeaderList& headers,
    const QByteArray& body, int timeoutMs)
{
    // Shared by all calls and owned by the application object, so the QCoreApplication has to
    // exist before the first request.
    static QNetworkAccessManager* manager = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request { QUrl(url) };
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = manager->sendCustomRequest(request, method, body);
    HttpResult result;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, &result] {
        result.finished = true;
        result.error = reply->error();
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
    });
    EXPECT_TRUE(waitFor([&] { return result.finished; }, timeoutMs));
    // Cuts the lambda off before abort, which emits finished: after a timeout that would still
    // mark the result as finished.
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
    return result;
}

QByteArray rawHttp(quint16 port, const QByteArray& request, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(timeoutMs))
        return {};
    socket.write(request);
    QByteArray response;
    bool closed = false;
    QObject::connect(
        &socket, &QTcpSocket::readyRead, &socket, [&] { response += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [&] { closed = true; });
    // Only a close by the server ends this wait, so a request that leaves the connection open
    // fails at the timeout.
    EXPECT_TRUE(waitFor([&] { return closed; }, timeoutMs));
    response += socket.readAll();
    return response;
}

HubTestClient::HubTestClient(QString origin, QObject* parent)
    : QObject(parent)
    , origin(std::move(origin))
{
    connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        frames.append(text.toUtf8());
        buffer += text.toUtf8();
        qsizetype end;
        // Frames and records need not line up: one frame can complete several records, and bytes
        // after the last 0x1E stay in the buffer until a later frame completes them.
        while ((end = buffer.indexOf('\x1e')) >= 0) {
            records.append(buffer.left(end));
            buffer.remove(0, end + 1);
        }
    });
    connect(&socket, &QWebSocket::disconnected, this, [this] { disconnected = true; });
}

bool HubTestClient::connectSocket(const QByteArray& authorization)
{
    HeaderList headers;
    if (!authorization.isEmpty())
        headers.append({ "Authorization", authorization });
    const HttpResult result = httpRequest(
        "POST", origin + QStringLiteral("/tripHub/negotiate?negotiateVersion=1"), headers);
    if (result.status != 200)
        return false;
    negotiation = result.json();
    QString ws = origin;
    ws.replace(0, 4, QStringLiteral("ws"));
    socket.open(QUrl(
        ws + QStringLiteral("/tripHub?id=") + negotiation.value("connectionToken").toString()));
    bool connected = false;
    QObject scope; // the flag lives only as long as this call
    connect(&socket, &QWebSocket::connected, &scope, [&connected] { connected = true; });
    EXPECT_TRUE(waitFor([&] { return connected || disconnected; }));
    return connected;
}

bool HubTestClient::connectAndHandshake()
{
    if (!connectSocket())
        return false;
    sendText("{\"protocol\":\"json\",\"version\":1}\x1e");
    const std::optional<QByteArray> reply = nextRecord();
    return reply && *reply == "{}";
}

void HubTestClient::sendText(const QByteArray& text)
{
    socket.sendTextMessage(QString::fromUtf8(text));
}

std::optional<QByteArray> HubTestClient::nextRecord(int timeoutMs)
{
    if (!waitFor([this] { return !records.isEmpty(); }, timeoutMs))
        return std::nullopt;
    return records.takeFirst();
}

std::optional<QJsonObject> HubTestClient::nextMessage(int timeoutMs)
{
    const std::optional<QByteArray> record = nextRecord(timeoutMs);
    if (!record)
        return std::nullopt;
    // A record that is not a JSON object comes back as an empty object; nullopt means only that
    // none arrived in time.
    return QJsonDocument::fromJson(*record).object();
}

bool HubTestClient::waitForDisconnect(int timeoutMs)
{
    return waitFor([this] { return disconnected; }, timeoutMs);
}
