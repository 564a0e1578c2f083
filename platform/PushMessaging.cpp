#include "platform/PushMessaging.h"

#include "platform/AppConfig.h"
#include "platform/Clock.h"
#include "platform/PlatformCalls.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QWebSocket>

namespace {
Q_LOGGING_CATEGORY(pushLog, "tavro.push")
constexpr int reconnectDelayMs = 5000;
} // namespace

PushMessaging& PushMessaging::shared()
{
    static PushMessaging* instance = new PushMessaging; // lives for the whole run
    return *instance;
}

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
    return socket && socket->state() == QAbstractSocket::ConnectedState;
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
    if (!url.isValid() || (url.scheme() != u"ws" && url.scheme() != u"wss")) {
        qCWarning(pushLog) << "push service not configured";
        return;
    }
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    const int current = ++generation;
    PlatformCalls::record(QStringLiteral("PushMessaging.open"));
    socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    connect(socket, &QWebSocket::connected, this, [this, current] {
        if (current != generation)
            return;
        QJsonObject hello { { QStringLiteral("apnsToken"),
            QString::fromLatin1(apnsToken.toHex()) } };
        socket->sendTextMessage(
            QString::fromUtf8(QJsonDocument(hello).toJson(QJsonDocument::Compact)));
        Q_EMIT connected();
    });
    connect(socket, &QWebSocket::textMessageReceived, this, &PushMessaging::handleText);
    connect(socket, &QWebSocket::disconnected, this, [this, current] {
        if (current != generation)
            return;
        Q_EMIT disconnected();
        scheduleReconnect();
    });
    socket->open(url);
}

void PushMessaging::scheduleReconnect()
{
    if (reconnectPending || apnsToken.isEmpty())
        return;
    reconnectPending = true;
    const int current = generation;
    Clock::shared().schedule(reconnectDelayMs, this, [this, current] {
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
    if (tokenValue.isString()
        && (type == u"registration" || (type.isEmpty() && object.size() == 1))) {
        token = tokenValue.toString();
        if (messagingDelegate)
            messagingDelegate->messagingDidReceiveRegistrationToken(token);
        return;
    }
    const QVariantMap alert = object.value(QStringLiteral("alert")).toObject().toVariantMap();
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
    ++generation;
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    socket = nullptr;
    apnsToken.clear();
    token.reset();
    messagingDelegate = nullptr;
    configured = false;
    reconnectPending = false;
    level = LogLevel::notice;
    serviceUrl = QUrl();
}
