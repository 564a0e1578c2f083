/*
 * Plays the server side of a SignalR hub with JSON records, over WebSockets or long polling.
 * negotiate() creates a connection and its token; the client then opens one transport with that
 * token, and receiveText() cuts its input into records for handleRecord(), where the first must be
 * the handshake. Outgoing records pass through sendTo(), which writes to the socket or queues them
 * for the next poll. Connections end in closeConnection(), which keeps the table, the order list,
 * the ping timer and the signals in step. It can run inside nearly any call here, so code looks
 * connections up again by token.
 */
#include "devserver/DevHub.h"
#include "devserver/DevServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>

namespace {

constexpr char recordSeparator = '\x1e';
constexpr int defaultPingMs = 15000;
// A poll with nothing to deliver is answered with an empty 200 after 90 seconds, and the client is
// to poll again.
constexpr int pollHoldMs = 90000;

// JSON text escapes control characters, so the separator byte can only stand at a record's end. An
// empty object gives "{}" and the separator, which is the handshake's success reply.
QByteArray record(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + recordSeparator;
}

// 32 hex digits without braces or dashes, which need no escaping in a query.
QString randomId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// A missing key gives an empty string, which matches no connection and reads as version 0.
QString queryValue(const QByteArray& query, const QString& key)
{
    return QUrlQuery(QString::fromUtf8(query)).queryItemValue(key, QUrl::FullyDecoded);
}

DevReply textReply(int status, const QByteArray& body = {})
{
    return DevReply { .status = status,
        .body = body,
        .headers = { { "Content-Type", "text/plain; charset=utf-8" } } };
}

} // namespace

// A connection starts as negotiated only, gets its transport, then its handshake. It has either a
// socket or longPolling, never both: each transport refuses a connection that already uses the
// other. On a notified close, a long-polling connection stays in the table as closing until the
// client has fetched the last record.
struct DevHub::Connection {
    QString id;
    // The key in the connections table, which clients send as the "id" of the query.
    QString token;
    QPointer<QWebSocket> socket;
    bool longPolling = false;
    bool handshaken = false;
    bool closing = false; // the close record is queued for a long poll
    QByteArray buffer; // text of a record not yet ended by its separator
    QByteArray pending; // long polling: records waiting for the next poll
    Responder poll; // long polling: the poll being held
    std::optional<int> userId; // the user of the negotiate's bearer token
    std::unique_ptr<QTimer> pollTimer;
    qint64 bytesIn = 0; // as the client wrote them
    qint64 bytesOut = 0; // as the client reads them
};

DevHub::DevHub(QObject* parent)
    : QObject(parent)
{
    // Only the interval is set here; the first handshake starts the timer.
    pingTimer.setInterval(defaultPingMs);
    connect(&pingTimer, &QTimer::timeout, this, &DevHub::pingAll);
}

DevHub::~DevHub()
{
    for (const auto& connection : std::as_const(connections)) {
        if (connection->socket) {
            // Without this, abort() would lead through the disconnected signal into
            // closeConnection(), which removes entries from the table being walked.
            connection->socket->disconnect(this);
            connection->socket->abort();
            delete connection->socket;
        }
    }
}

int DevHub::clientCount() const
{
    int count = 0;
    for (const auto& connection : connections)
        count += connection->handshaken && !connection->closing ? 1 : 0;
    return count;
}

// Both counts are UTF-8 bytes with the separators included. An unknown or removed token counts as
// finished, as there is nothing left to compare.
bool DevHub::hasExchangedAll(const QString& token, qint64 clientSent, qint64 clientReceived) const
{
    const auto it = connections.find(token);
    return it == connections.end()
        || ((*it)->bytesIn == clientSent && (*it)->bytesOut == clientReceived);
}

int DevHub::heldPolls() const
{
    int held = 0;
    for (const auto& connection : connections)
        held += connection->poll ? 1 : 0;
    return held;
}

bool DevHub::isQuiet() const
{
    for (const auto& connection : connections) {
        if (connection->socket && connection->socket->bytesToWrite() > 0)
            return false;
        // Records queued for a long poll count as unsent until a poll has taken them.
        if (connection->longPolling && !connection->pending.isEmpty())
            return false;
    }
    return true;
}

void DevHub::send(const QString& target, const QJsonArray& arguments)
{
    // Without an invocationId the client owes no completion for the call.
    sendRaw(record({ { "type", 1 }, { "target", target }, { "arguments", arguments } }));
}

void DevHub::sendToUser(int userId, const QString& target, const QJsonArray& arguments)
{
    const QByteArray frame
        = record({ { "type", 1 }, { "target", target }, { "arguments", arguments } });
    // Walks a copy, because a send may close connections and change order; a token gone meanwhile
    // finds no connection. A connection without a user equals no id, and a user with several
    // connections gets the frame on each.
    for (const QString& token : QList<QString>(order)) {
        if (Connection* connection = connectionFor(token); connection && connection->handshaken
            && !connection->closing && connection->userId == userId)
            sendTo(*connection, frame);
    }
}

void DevHub::setUserResolver(std::function<std::optional<int>(const QString& token)> resolver)
{
    userOfToken = std::move(resolver);
}

// The frame must already end with the separator, as record() leaves it.
void DevHub::sendRaw(const QByteArray& frame)
{
    for (const QString& token : QList<QString>(order)) {
        if (Connection* connection = connectionFor(token);
            connection && connection->handshaken && !connection->closing)
            sendTo(*connection, frame);
    }
}

void DevHub::closeAll(const std::optional<QString>& error, bool allowReconnect)
{
    // An error that is set but empty is still sent; only an unset one is left out.
    QJsonObject close { { "type", 7 } };
    if (error)
        close.insert("error", *error);
    if (allowReconnect)
        close.insert("allowReconnect", true);
    for (const QString& token : QList<QString>(order)) {
        // Connections that have negotiated but not shaken hands are left alone here, whereas
        // dropAll() ends those too.
        if (Connection* connection = connectionFor(token); connection && connection->handshaken)
            closeConnection(token, true, record(close));
    }
}

void DevHub::dropAll()
{
    for (const QString& token : QList<QString>(order))
        closeConnection(token, false, {});
}

void DevHub::setRefuseConnections(bool value)
{
    // Affects new negotiations and WebSocket upgrades; connections already open carry on.
    refuse = value;
}

void DevHub::setWebSocketsEnabled(bool enabled)
{
    webSockets = enabled;
}

void DevHub::setPingIntervalMs(int ms)
{
    // An interval of 0 would fire on every pass of the event loop, so 1 ms is the least.
    pingTimer.setInterval(qMax(1, ms));
}

// The error answers later invocations of this target in place of a null result; an empty one
// restores the result.
void DevHub::setCompletionError(const QString& target, const QString& error)
{
    if (error.isEmpty())
        completionErrors.remove(target);
    else
        completionErrors.insert(target, error);
}

void DevHub::setRequireAuthorization(bool require)
{
    requireAuthorization = require;
}

QList<DevInvocation> DevHub::received() const
{
    return invocations;
}

QList<QByteArray> DevHub::authorizationHeaders() const
{
    return authorizations;
}

// Puts the switches back and clears what was recorded. Open connections, the user resolver and the
// ping count stay as they are.
void DevHub::reset()
{
    refuse = false;
    webSockets = true;
    requireAuthorization = true;
    pingTimer.setInterval(defaultPingMs);
    completionErrors.clear();
    invocations.clear();
    authorizations.clear();
}

// True means the path belongs to the hub, not that a reply has gone out: a held poll answers
// later. On false, respond has not been called.
bool DevHub::handleHttp(const DevRequest& request, const Responder& respond)
{
    if (request.path == QLatin1String("/tripHub/negotiate")) {
        negotiate(request, respond);
        return true;
    }
    if (request.path == QLatin1String("/tripHub")) {
        longPoll(request, respond);
        return true;
    }
    return false;
}

void DevHub::negotiate(const DevRequest& request, const Responder& respond)
{
    const QByteArray authorization = request.header("Authorization");
    // Noted before any check, so refused attempts and empty headers are listed as well.
    authorizations.append(authorization);
    if (request.method != "POST") {
        respond(textReply(405));
        return;
    }
    if (refuse) {
        respond(textReply(503));
        return;
    }
    // "Bearer " is 7 characters long; a header with nothing but blanks after it does not count.
    const bool bearer
        = authorization.startsWith("Bearer ") && !authorization.mid(7).trimmed().isEmpty();
    if (requireAuthorization && !bearer) {
        respond(textReply(401));
        return;
    }
    auto connection = std::make_shared<Connection>();
    connection->id = randomId();
    const bool versioned = queryValue(request.query, "negotiateVersion").toInt() >= 1;
    // Version 0 clients connect with the connection id itself.
    connection->token = versioned ? randomId() : connection->id;
    // When authorization is not required and no token came, the connection is accepted without a
    // user and sendToUser() passes it by.
    if (bearer && userOfToken)
        connection->userId = userOfToken(QString::fromUtf8(authorization.mid(7).trimmed()));
    // The table finds a connection by token and order keeps the sequence in which they negotiated,
    // which broadcasts follow. The two must change together.
    connections.insert(connection->token, connection);
    order.append(connection->token);

    QJsonArray transports;
    const QJsonArray formats { "Text", "Binary" };
    if (webSockets)
        transports.append(
            QJsonObject { { "transport", "WebSockets" }, { "transferFormats", formats } });
    transports.append(
        QJsonObject { { "transport", "LongPolling" }, { "transferFormats", formats } });
    QJsonObject body { { "connectionId", connection->id }, { "availableTransports", transports } };
    if (versioned) {
        body.insert("negotiateVersion", 1);
        body.insert("connectionToken", connection->token);
    }
    respond(DevReply { .status = 200, .body = QJsonDocument(body).toJson(QJsonDocument::Compact) });
}

// 0 lets the upgrade go on. A token serves one transport, so a second socket, or one for a
// long-polling connection, gets 404.
int DevHub::upgradeStatus(const DevRequest& request) const
{
    if (refuse)
        return 503;
    if (!webSockets)
        return 404;
    const auto it = connections.find(queryValue(request.query, "id"));
    if (it == connections.end() || (*it)->socket || (*it)->longPolling)
        return 404;
    return 0;
}

void DevHub::acceptWebSocket(QWebSocket* socket)
{
    const QString token = QUrlQuery(socket->requestUrl()).queryItemValue("id", QUrl::FullyDecoded);
    Connection* connection = connectionFor(token);
    // The same conditions as in upgradeStatus(), tested again because they may have changed while
    // the handshake was finishing.
    if (refuse || !webSockets || !connection || connection->socket || connection->longPolling) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        socket->deleteLater();
        return;
    }
    // From here the hub owns the socket and deletes it when the connection ends.
    socket->setParent(this);
    connection->socket = socket;
    // The handlers hold the token and not the connection, which may have been removed by the time
    // a message arrives.
    connect(socket, &QWebSocket::textMessageReceived, this, [this, token](const QString& text) {
        if (Connection* c = connectionFor(token))
            receiveText(*c, text.toUtf8());
    });
    connect(
        socket, &QWebSocket::binaryMessageReceived, this, [this, token](const QByteArray& data) {
            if (Connection* c = connectionFor(token))
                receiveText(*c, data);
        });
    connect(socket, &QWebSocket::disconnected, this,
        [this, token] { closeConnection(token, false, {}); });
}

void DevHub::longPoll(const DevRequest& request, const Responder& respond)
{
    const QString token = queryValue(request.query, "id");
    Connection* connection = connectionFor(token);
    if (!connection || connection->socket) {
        respond(textReply(404));
        return;
    }
    // A poll still held is dropped without a reply; the 202 answers the DELETE itself.
    if (request.method == "DELETE") {
        closeConnection(token, false, {});
        respond(textReply(202));
        return;
    }
    if (request.method == "POST") {
        connection->longPolling = true;
        // A record in the body may remove the connection, so it is not touched after this call.
        receiveText(*connection, request.body);
        respond(textReply(200));
        return;
    }
    if (request.method != "GET") {
        respond(textReply(405));
        return;
    }
    if (!connection->longPolling) {
        // The first poll only opens the transport.
        connection->longPolling = true;
        respond(textReply(200));
        return;
    }
    // The last record has been fetched by an earlier poll; 204 tells the client to stop, and only
    // now does the connection leave the table.
    if (connection->closing && connection->pending.isEmpty()) {
        respond(textReply(204));
        closeConnection(token, false, {});
        return;
    }
    if (connection->poll)
        connection->poll(textReply(200)); // a newer poll replaces the held one
    connection->poll = respond;
    if (!connection->pollTimer) {
        connection->pollTimer = std::make_unique<QTimer>();
        connection->pollTimer->setSingleShot(true);
        connect(connection->pollTimer.get(), &QTimer::timeout, this, [this, token] {
            if (Connection* c = connectionFor(token); c && c->poll)
                std::exchange(c->poll, nullptr)(textReply(200));
        });
    }
    // Starting again gives each new poll the full 90 seconds.
    connection->pollTimer->start(pollHoldMs);
    // Records queued between two polls answer this one at once.
    flushPoll(*connection);
}

void DevHub::flushPoll(Connection& connection)
{
    if (!connection.poll || connection.pending.isEmpty())
        return;
    connection.pollTimer->stop();
    // Both fields are emptied before the reply goes out, so neither the poll nor its records can
    // be used twice. All waiting records travel in one body.
    std::exchange(connection.poll, nullptr)(textReply(200, std::exchange(connection.pending, {})));
}

void DevHub::receiveText(Connection& connection, const QByteArray& text)
{
    connection.bytesIn += text.size();
    connection.buffer += text;
    // A copy, as handling a record can destroy the connection and its token.
    const QString token = connection.token;
    qsizetype end;
    // Input may hold several records or part of one. After {"type":6}, a separator and {"ty, the
    // first is handled and {"ty waits in the buffer for the rest.
    while ((end = connection.buffer.indexOf(recordSeparator)) >= 0) {
        const QByteArray one = connection.buffer.left(end);
        connection.buffer.remove(0, end + 1);
        handleRecord(connection, one);
        // A record may have closed the connection.
        if (connectionFor(token) != &connection || connection.closing)
            return;
    }
}

void DevHub::handleRecord(Connection& connection, const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (!connection.handshaken) {
        const QJsonObject handshake = document.object();
        // The first record must be an object such as {"protocol":"json","version":1}; a missing
        // version reads as -1 and fails.
        if (!document.isObject() || handshake.value("protocol") != QLatin1String("json")
            || handshake.value("version").toInt(-1) != 1) {
            QJsonObject reply { { "error", "Requested protocol is not supported." } };
            closeConnection(connection.token, true, record(reply));
            return;
        }
        connection.handshaken = true;
        // The handshake reply is sent before the signal, so whatever a listener sends on
        // clientConnected arrives after it.
        sendTo(connection, record({}));
        if (!pingTimer.isActive())
            pingTimer.start();
        Q_EMIT clientConnected();
        return;
    }
    const QJsonObject message = document.object();
    // Text that is not a JSON object, or has no numeric type, ends the connection with a close
    // record.
    if (!document.isObject() || !message.value("type").isDouble()) {
        closeConnection(connection.token, true,
            record({ { "type", 7 }, { "error", "Connection closed with an error." } }));
        return;
    }
    switch (message.value("type").toInt()) {
    case 1: {
        const DevInvocation invocation { message.value("target").toString(),
            message.value("arguments").toArray(), message.value("invocationId").toString(),
            connection.userId };
        invocations.append(invocation);
        // A call without an id expects no answer. For others the completion leaves before the
        // signal, ahead of anything a listener sends in response.
        if (!invocation.invocationId.isEmpty()) {
            QJsonObject completion { { "type", 3 }, { "invocationId", invocation.invocationId } };
            if (const auto it = completionErrors.find(invocation.target);
                it != completionErrors.end())
                completion.insert("error", *it);
            else
                completion.insert("result", QJsonValue::Null);
            sendTo(connection, record(completion));
        }
        Q_EMIT invoked(invocation);
        break;
    }
    case 4: // stream invocations have no hub method here
        sendTo(connection,
            record({ { "type", 3 }, { "invocationId", message.value("invocationId") },
                { "error", "Streaming is not supported." } }));
        break;
    case 7:
        closeConnection(connection.token, false, {});
        break;
    default: // pings, cancellations and client results need no answer
        break;
    }
}

void DevHub::sendTo(Connection& connection, const QByteArray& frame)
{
    if (connection.socket) {
        const QString text = QString::fromUtf8(frame);
        // Counted after decoding, since bytes that are not valid UTF-8 are replaced and may change
        // the length the client sees.
        connection.bytesOut += text.toUtf8().size();
        connection.socket->sendTextMessage(text);
        return;
    }
    // Before a transport is chosen, neither branch applies: the frame is discarded and not
    // counted.
    if (connection.longPolling) {
        connection.bytesOut += frame.size();
        connection.pending += frame;
        flushPoll(connection);
    }
}

void DevHub::closeConnection(const QString& token, bool notifyClient, const QByteArray& closeRecord)
{
    const auto it = connections.find(token);
    if (it == connections.end())
        return;
    // Keeps the connection alive past the erase below. The token argument may be a reference to
    // the connection's own field, which is still needed then.
    const std::shared_ptr<Connection> connection = *it;
    // Taken before anything changes. When a closing connection comes here a second time this is
    // false, so clientDisconnected is emitted once for each client.
    const bool wasClient = connection->handshaken && !connection->closing;
    if (notifyClient && connection->longPolling && !connection->socket) {
        // The client learns of the close on its next poll and then gets 204.
        connection->pending += closeRecord;
        connection->bytesOut += closeRecord.size();
        connection->closing = true;
        flushPoll(*connection);
    } else {
        connections.erase(it);
        order.removeAll(token);
        if (QWebSocket* socket = connection->socket) {
            // The socket's own disconnected signal must not lead back into this function.
            socket->disconnect(this);
            if (notifyClient) {
                socket->sendTextMessage(QString::fromUtf8(closeRecord));
                socket->close();
            } else {
                socket->abort();
            }
            socket->deleteLater();
        }
        if (connection->poll)
            std::exchange(connection->poll, nullptr)(
                notifyClient ? textReply(204) : DevReply { .drop = true });
    }
    // The next handshake starts the timer again.
    if (clientCount() == 0)
        pingTimer.stop();
    if (wasClient)
        Q_EMIT clientDisconnected();
}

void DevHub::pingAll()
{
    // Counts rounds of pings, not the clients reached.
    ++pings;
    sendRaw(record({ { "type", 6 } }));
}

// The pointer lasts as long as the table entry, so look it up again after anything that may close
// a connection.
DevHub::Connection* DevHub::connectionFor(const QString& token)
{
    const auto it = connections.find(token);
    return it == connections.end() ? nullptr : it->get();
}
