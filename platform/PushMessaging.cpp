/*
 * Keeps one WebSocket to the push service and turns its text messages into delegate calls and
 * signals. setApnsToken stores the device token and calls open, which replaces the socket and
 * sends the token once connected. Incoming text goes to handleText, and a lost connection goes to
 * scheduleReconnect, which calls open again after a delay. The generation counter ties these
 * together: a new connection or a reset raises it, so a callback that captured an older number
 * does nothing.
 */
#include "platform/PushMessaging.h"

#include "platform/AppConfig.h"
#include "platform/Clock.h"
#include "platform/NetworkBackend.h"
#include "platform/PlatformCalls.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(pushLog, "tavro.push")
constexpr int reconnectDelayMs = 5000;
} // namespace

PushMessaging& PushMessaging::shared()
{
    static PushMessaging* instance = new PushMessaging; // lives for the whole run
    return *instance;
}

PushMessaging::PushMessaging() = default;
PushMessaging::~PushMessaging() = default;

void PushMessaging::configure()
{
    configured = true;
    PlatformCalls::record(QStringLiteral("PushMessaging.configure"));
}

void PushMessaging::setLoggerLevel(LogLevel newLevel)
{
    level = newLevel;
    PlatformCalls::record(QStringLiteral("PushMessaging.loggerLevel=%1").arg(int(newLevel)));
}

void PushMessaging::setApnsToken(const QByteArray& deviceToken)
{
    PlatformCalls::record(QStringLiteral("PushMessaging.setApnsToken"));
    apnsToken = deviceToken;
    open();
}

bool PushMessaging::isConnected() const
{
    return socket && socket->isConnected();
}

QUrl PushMessaging::resolvedUrl() const
{
    if (serviceUrl.isValid())
        return serviceUrl;
    return QUrl(AppConfig::current().valueOr(AppConfig::pushUrl));
}

void PushMessaging::open()
{
    const QUrl url = resolvedUrl();
    // An unusable address returns before the old socket is touched, so an existing connection
    // survives, and no retry is scheduled.
    if (!url.isValid() || (url.scheme() != u"ws" && url.scheme() != u"wss")) {
        qCWarning(pushLog) << "push service not configured";
        return;
    }
    // Deleting the old channel silences its handlers, so replacing a connection emits no
    // disconnected signal.
    socket.reset();
    NetworkBackend* network = NetworkBackend::shared();
    if (!network) {
        qCWarning(pushLog) << "push service unreachable: no network";
        return;
    }
    const int current = ++generation;
    PlatformCalls::record(QStringLiteral("PushMessaging.open"));
    WebSocketChannel::Handlers handlers;
    handlers.connected = [this, current] {
        if (current != generation || !socket)
            return;
        // The raw token bytes travel as lowercase hex: the bytes 0x01 0xAB are sent as "01ab".
        QJsonObject hello { { QStringLiteral("apnsToken"),
            QString::fromLatin1(apnsToken.toHex()) } };
        socket->sendText(QString::fromUtf8(QJsonDocument(hello).toJson(QJsonDocument::Compact)));
        Q_EMIT connected();
    };
    handlers.textReceived = [this, current](const QString& text) {
        if (current == generation)
            handleText(text);
    };
    handlers.disconnected = [this, current](int) {
        if (current != generation)
            return;
        // The signal goes out before the retry is planned, so a slot that calls reset() here
        // clears the token and thereby prevents the retry.
        Q_EMIT disconnected();
        scheduleReconnect();
    };
    socket.reset(network->makeWebSocket(std::move(handlers)));
    if (socket)
        socket->open(HttpRequest(url));
}

void PushMessaging::scheduleReconnect()
{
    if (reconnectPending || apnsToken.isEmpty())
        return;
    reconnectPending = true;
    const int current = generation;
    Clock::shared().schedule(reconnectDelayMs, this, [this, current] {
        // Cleared even when the generation has moved on; otherwise no later disconnect could
        // schedule a retry.
        reconnectPending = false;
        if (current == generation && !apnsToken.isEmpty())
            open();
    });
}

void PushMessaging::handleText(const QString& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) {
        qCWarning(pushLog) << "ignored a push message that is not a JSON object";
        return;
    }
    const QJsonObject object = doc.object();
    const QJsonValue tokenValue = object.value(QStringLiteral("token"));
    const QString type = object.value(QStringLiteral("type")).toString();
    // A message without a type counts as a registration only when "token" is its sole key;
    // {"token": "x", "data": {}} is delivered as a push.
    if (tokenValue.isString()
        && (type == u"registration" || (type.isEmpty() && object.size() == 1))) {
        token = tokenValue.toString();
        if (messagingDelegate)
            messagingDelegate->messagingDidReceiveRegistrationToken(token);
        return;
    }
    const QVariantMap alert = object.value(QStringLiteral("alert")).toObject().toVariantMap();
    // The first of these keys that holds an object wins, so "payload" beats "data" when both are
    // there. With none, the whole message becomes the payload.
    for (const char* key : { "payload", "userInfo", "data", "notification" }) {
        const QJsonValue inner = object.value(QLatin1String(key));
        if (inner.isObject()) {
            Q_EMIT payloadReceived(inner.toObject().toVariantMap(), alert);
            return;
        }
    }
    Q_EMIT payloadReceived(object.toVariantMap(), alert);
}

void PushMessaging::reset()
{
    // Raised, not zeroed, so callbacks and timers from before the reset cannot match a later
    // connection.
    ++generation;
    socket.reset();
    apnsToken.clear();
    token.reset();
    messagingDelegate = nullptr;
    configured = false;
    reconnectPending = false;
    level = LogLevel::notice;
    serviceUrl = QUrl();
}
