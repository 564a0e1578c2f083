#include "platform/HubConnection.h"

#include "platform/HubLongPollingTransport.h"
#include "platform/HubNegotiation.h"
#include "platform/HubProtocol.h"
#include "platform/HubWebSocketTransport.h"
#include "platform/NetworkActivity.h"

#include <QHash>

namespace {
constexpr int maxRedirects = 100;

// The connections of the process whose transport is open, and what it has carried.
QHash<const HubConnection*, NetworkActivity::HubStream>& openStreams()
{
    static QHash<const HubConnection*, NetworkActivity::HubStream> streams;
    return streams;
}

HttpHeaders withBearer(HttpHeaders headers, const QString& token)
{
    headers.removeIf(
        [](const auto& h) { return h.first.compare("Authorization", Qt::CaseInsensitive) == 0; });
    headers.append({ QByteArray("Authorization"), "Bearer " + token.toUtf8() });
    return headers;
}
} // namespace

QList<NetworkActivity::HubStream> NetworkActivity::hubStreams()
{
    return openStreams().values();
}

HubConnection::HubConnection(QUrl url, QObject* parent)
    : QObject(parent)
    , hubUrl(std::move(url))
    , clock(&Clock::shared())
{
}

HubConnection::~HubConnection()
{
    retryTimer.cancel();
    teardown();
}

QString HubConnection::stateName(State state)
{
    switch (state) {
    case State::Disconnected:
        return QStringLiteral("disconnected");
    case State::Connecting:
        return QStringLiteral("connecting");
    case State::Connected:
        return QStringLiteral("connected");
    case State::Reconnecting:
        return QStringLiteral("reconnecting");
    case State::Disconnecting:
        return QStringLiteral("disconnecting");
    }
    return QString();
}

void HubConnection::setHeaders(HttpHeaders headers)
{
    fixedHeaders = std::move(headers);
}

HttpHeaders HubConnection::currentHeaders() const
{
    return headerProvider ? headerProvider() : fixedHeaders;
}

void HubConnection::setState(State state)
{
    if (current == state)
        return;
    log.debug(QStringLiteral("State %1 -> %2").arg(stateName(current), stateName(state)));
    current = state;
}

bool HubConnection::start()
{
    if (current != State::Disconnected) {
        log.warning(QStringLiteral("Cannot start a connection that is ") + stateName(current));
        return false;
    }
    setState(State::Connecting);
    retryIndex = 0;
    log.info(QStringLiteral("Starting connection to ") + HubLog::describe(hubUrl));
    beginAttempt();
    return true;
}

void HubConnection::stop()
{
    if (current == State::Disconnected || current == State::Disconnecting)
        return;
    log.info(QStringLiteral("Stopping connection"));
    setState(State::Disconnecting);
    retryTimer.cancel();
    teardown();
    failPending(QStringLiteral("Invocation canceled: the connection was stopped."));
    setState(State::Disconnected);
    if (delegate)
        delegate->closed(std::nullopt);
}

void HubConnection::onArguments(const QString& method, ArgumentsHandler handler)
{
    handlers.insert(method.toLower(), std::move(handler));
}

void HubConnection::off(const QString& method)
{
    handlers.remove(method.toLower());
}

void HubConnection::invoke(const QString& method, const QJsonValue& argument, Completion completion)
{
    if (current != State::Connected || !transport) {
        const QString error = QStringLiteral("Cannot invoke '%1': the connection is %2.")
                                  .arg(method, stateName(current));
        log.warning(error);
        if (completion) {
            QMetaObject::invokeMethod(
                this, [completion, error] { completion(error); }, Qt::QueuedConnection);
        }
        return;
    }
    std::optional<QString> id;
    if (completion) {
        id = QString::number(nextInvocationId++);
        pending.insert(*id, std::move(completion));
    }
    log.debug(QStringLiteral("Invoking '%1'").arg(method));
    sendRecord(HubProtocol::invocation(id, method, QJsonArray { argument }));
}

void HubConnection::beginAttempt()
{
    teardown();
    const quint64 attempt = generation;
    connectionIdValue.reset();
    const QString scheme = hubUrl.scheme().toLower();
    if (!hubUrl.isValid() || hubUrl.host().isEmpty() || (scheme != u"http" && scheme != u"https")) {
        // Reported after start() has returned, like every other outcome.
        QMetaObject::invokeMethod(
            this,
            [this, attempt] {
                if (attempt == generation)
                    attemptFailed(QStringLiteral("The hub URL is not a valid http or https URL."));
            },
            Qt::QueuedConnection);
        return;
    }
    attemptTimer = clock->schedule(handshakeTimeoutMs, this, [this, attempt] {
        if (attempt == generation)
            attemptFailed(QStringLiteral("The server did not complete the connection in time."));
    });
    negotiate(hubUrl, currentHeaders(), 0);
}

void HubConnection::negotiate(const QUrl& target, const HttpHeaders& headers, int redirects)
{
    const quint64 attempt = generation;
    HttpRequest request
        = HttpClient::prepare(HubNegotiation::negotiateUrl(target).toEncoded(), headers, 0);
    request.setHeader("Content-Type", "text/plain;charset=UTF-8");
    log.debug(QStringLiteral("Negotiating with ") + HubLog::describe(target));
    negotiateReply = HttpClient::shared().send(request, "POST", QByteArray(), this,
        [this, attempt, target, headers, redirects](const HttpResponse& response) {
            if (attempt != generation)
                return;
            negotiateReply = nullptr;
            if (response.status != 200) {
                attemptFailed(response.hasStatus()
                        ? QStringLiteral("Negotiation failed with status code %1.")
                              .arg(response.status)
                        : QStringLiteral("Negotiation failed: ")
                            + HubLog::sanitize(response.errorString));
                return;
            }
            const HubNegotiation n = HubNegotiation::parse(response.body);
            if (n.error) {
                attemptFailed(QStringLiteral("Negotiation failed: ") + HubLog::sanitize(*n.error));
                return;
            }
            if (n.redirectUrl) {
                if (redirects >= maxRedirects) {
                    attemptFailed(QStringLiteral("Negotiation redirected too many times."));
                    return;
                }
                log.debug(QStringLiteral("Redirected to ") + HubLog::describe(*n.redirectUrl));
                negotiate(*n.redirectUrl,
                    n.accessToken ? withBearer(headers, *n.accessToken) : headers, redirects + 1);
                return;
            }
            openTransport(target, headers, n);
        });
}

void HubConnection::openTransport(
    const QUrl& target, const HttpHeaders& headers, const HubNegotiation& n)
{
    connectionIdValue = n.connectionId;
    const auto kind = n.transports.contains(HubNegotiation::Transport::WebSockets)
        ? HubNegotiation::Transport::WebSockets
        : HubNegotiation::Transport::LongPolling;
    if (kind == HubNegotiation::Transport::WebSockets) {
        log.debug(QStringLiteral("Using WebSockets"));
        transport = new HubWebSocketTransport(this);
    } else {
        log.debug(QStringLiteral("Using long polling"));
        transport = new HubLongPollingTransport(this);
    }
    openStreams().insert(this, { n.connectionToken, 0, 0 });
    connect(transport, &HubTransport::opened, this,
        [this] { sendRecord(HubProtocol::handshakeRequest()); });
    connect(transport, &HubTransport::received, this, &HubConnection::receive);
    connect(transport, &HubTransport::closed, this, &HubConnection::transportClosed);
    transport->open(HubNegotiation::transportUrl(target, n.connectionToken, kind), headers);
}

void HubConnection::transportClosed(const QString& error)
{
    if (!handshaken) {
        attemptFailed(error.isEmpty()
                ? QStringLiteral("The connection closed before the handshake completed.")
                : error);
        return;
    }
    connectionLost(error.isEmpty() ? QStringLiteral("The server closed the connection.") : error);
}

void HubConnection::attemptFailed(const QString& error)
{
    teardown();
    if (current == State::Connecting) {
        log.error(QStringLiteral("Failed to start the connection: ") + error);
        setState(State::Disconnected);
        if (delegate)
            delegate->failedToOpen(error);
    } else if (current == State::Reconnecting) {
        ++retryIndex;
        log.warning(
            QStringLiteral("Reconnection attempt %1 failed: %2").arg(retryIndex).arg(error));
        scheduleRetry(error);
    }
}

void HubConnection::receive(const QByteArray& data)
{
    lastReceived = clock->now();
    if (const auto stream = openStreams().find(this); stream != openStreams().end())
        stream->bytesReceived += data.size();
    QList<QByteArray> records;
    if (!buffer.append(data, records)) {
        const QString error = QStringLiteral("A record from the server is too large.");
        handshaken ? connectionLost(error) : attemptFailed(error);
        return;
    }
    const quint64 now = generation;
    for (const QByteArray& record : records) {
        if (now != generation)
            return; // a handler or delegate ended this connection
        if (!handshaken) {
            if (const std::optional<QString> error = HubProtocol::handshakeError(record)) {
                attemptFailed(*error);
                return;
            }
            handshakeCompleted();
            continue;
        }
        QString problem;
        const std::optional<HubMessage> message = HubProtocol::decode(record, &problem);
        if (!message) {
            log.warning(QStringLiteral("Dropped a malformed message: ") + problem);
            continue;
        }
        handleMessage(*message);
    }
}

void HubConnection::handshakeCompleted()
{
    handshaken = true;
    attemptTimer.cancel();
    lastReceived = clock->now();
    armKeepAlive();
    armServerTimeout();
    const bool again = current == State::Reconnecting;
    retryIndex = 0;
    setState(State::Connected);
    if (again) {
        log.info(QStringLiteral("Reconnected"));
        if (delegate)
            delegate->reconnected();
    } else {
        log.info(QStringLiteral("Connected"));
        if (delegate)
            delegate->opened(connectionIdValue);
    }
}

void HubConnection::handleMessage(const HubMessage& message)
{
    switch (message.type) {
    case HubMessage::Invocation:
        handleInvocation(message);
        break;
    case HubMessage::Completion: {
        const Completion completion = pending.take(message.invocationId.value_or(QString()));
        if (!completion) {
            log.warning(QStringLiteral("Dropped a completion for an unknown invocation."));
            break;
        }
        if (message.error)
            log.debug(QStringLiteral("Invocation failed: ") + *message.error);
        completion(message.error);
        break;
    }
    case HubMessage::Ping:
        break;
    case HubMessage::Close:
        if (message.allowReconnect) {
            connectionLost(
                message.error.value_or(QStringLiteral("The server asked to reconnect.")));
        } else {
            log.info(QStringLiteral("The server closed the connection")
                + (message.error ? QStringLiteral(": ") + *message.error : QString()));
            closeWith(message.error);
        }
        break;
    case HubMessage::StreamItem:
    case HubMessage::StreamInvocation:
    case HubMessage::CancelInvocation:
        log.debug(QStringLiteral("Ignored a stream message of type %1").arg(message.type));
        break;
    default:
        log.warning(QStringLiteral("Dropped a message of unknown type %1").arg(message.type));
        break;
    }
}

void HubConnection::handleInvocation(const HubMessage& message)
{
    // A copy: the handler may replace itself while it runs.
    const ArgumentsHandler handler = handlers.value(message.target.toLower());
    const quint64 now = generation;
    if (!handler) {
        log.warning(QStringLiteral("No handler for the method '%1'").arg(message.target));
    } else {
        log.debug(QStringLiteral("Received '%1'").arg(message.target));
        if (!handler(message.arguments))
            log.warning(
                QStringLiteral("Dropped '%1': its argument does not have the expected shape")
                    .arg(message.target));
    }
    // The server waits for a result that this client never gives; tell it so.
    if (message.invocationId && now == generation && transport)
        sendRecord(HubProtocol::completion(
            *message.invocationId, QStringLiteral("The client does not return results.")));
}

void HubConnection::connectionLost(const QString& error)
{
    log.warning(QStringLiteral("Connection lost: ") + error);
    teardown();
    failPending(QStringLiteral("Invocation canceled: the connection was lost (%1).").arg(error));
    if (reconnectIntervals.isEmpty()) {
        closeWith(error);
        return;
    }
    retryIndex = 0;
    setState(State::Reconnecting);
    if (delegate)
        delegate->willReconnect(error);
    if (current == State::Reconnecting && !retryTimer.isPending())
        scheduleRetry(error);
}

void HubConnection::scheduleRetry(const QString& lastError)
{
    if (retryIndex >= reconnectIntervals.size()) {
        closeWith(QStringLiteral("Reconnection failed after %1 attempts: %2")
                      .arg(reconnectIntervals.size())
                      .arg(lastError));
        return;
    }
    const int wait = reconnectIntervals.at(retryIndex);
    log.info(QStringLiteral("Reconnecting in %1 ms (attempt %2)").arg(wait).arg(retryIndex + 1));
    retryTimer = clock->schedule(wait, this, [this] {
        if (current == State::Reconnecting)
            beginAttempt();
    });
}

void HubConnection::closeWith(const std::optional<QString>& error)
{
    retryTimer.cancel();
    teardown();
    failPending(QStringLiteral("Invocation canceled: the connection closed."));
    setState(State::Disconnected);
    if (delegate)
        delegate->closed(error);
}

void HubConnection::teardown()
{
    ++generation;
    attemptTimer.cancel();
    keepAliveTimer.cancel();
    serverTimeoutTimer.cancel();
    if (negotiateReply) {
        HttpCall* reply = negotiateReply;
        negotiateReply = nullptr;
        reply->abort();
    }
    openStreams().remove(this);
    if (transport) {
        HubTransport* t = transport;
        transport = nullptr;
        t->disconnect(this);
        t->close();
        t->deleteLater();
    }
    buffer.clear();
    handshaken = false;
}

void HubConnection::failPending(const QString& error)
{
    const QHash<QString, Completion> failed = std::exchange(pending, {});
    for (const Completion& completion : failed)
        completion(error);
}

void HubConnection::sendRecord(const QByteArray& record)
{
    if (!transport)
        return;
    lastSent = clock->now();
    if (const auto stream = openStreams().find(this); stream != openStreams().end())
        stream->bytesSent += record.size();
    transport->send(record);
}

void HubConnection::armKeepAlive()
{
    const quint64 now = generation;
    const qint64 wait = qMax<qint64>(0, lastSent + keepAliveMs - clock->now());
    keepAliveTimer = clock->schedule(static_cast<int>(wait), this, [this, now] {
        if (now != generation)
            return;
        if (clock->now() - lastSent >= keepAliveMs) {
            log.debug(QStringLiteral("Sending ping"));
            sendRecord(HubProtocol::ping());
        }
        armKeepAlive();
    });
}

void HubConnection::armServerTimeout()
{
    const quint64 now = generation;
    const qint64 wait = qMax<qint64>(0, lastReceived + serverTimeoutMs - clock->now());
    serverTimeoutTimer = clock->schedule(static_cast<int>(wait), this, [this, now] {
        if (now != generation)
            return;
        if (clock->now() - lastReceived >= serverTimeoutMs) {
            connectionLost(QStringLiteral(
                "Server timeout elapsed without receiving a message from the server."));
            return;
        }
        armServerTimeout();
    });
}
