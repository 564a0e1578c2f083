#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <optional>

class WebSocketChannel;

// Receives the registration token of the push-messaging service.
class PushMessagingDelegate {
public:
    virtual ~PushMessagingDelegate() = default;
    virtual void messagingDidReceiveRegistrationToken(const std::optional<QString>& token) = 0;
};

// The push-messaging client. It keeps one persistent WebSocket connection to the push
// service (the configuration's "pushUrl"): the service answers the platform push token
// with the app's registration token and then sends push payloads over the same
// connection. A JSON text message is either the registration {"type": "registration",
// "token": "..."} or a push {"type": "notification", "payload": {...}}.
class PushMessaging : public QObject {
    Q_OBJECT
public:
    enum class LogLevel { error, warning, notice, info, debug };

    static PushMessaging& shared();

    // The SDK's default app: configured once per process.
    bool hasDefaultApp() const { return configured; }
    void configure();
    void setLoggerLevel(LogLevel level);
    LogLevel loggerLevel() const { return level; }
    void setDelegate(PushMessagingDelegate* delegate) { messagingDelegate = delegate; }
    PushMessagingDelegate* delegate() const { return messagingDelegate; }

    // The platform's device token; opens (or re-opens) the connection to the service.
    void setApnsToken(const QByteArray& deviceToken);
    std::optional<QString> registrationToken() const { return token; }
    bool isConnected() const;

    // Where the service is; the configuration's "pushUrl" unless set.
    void setServiceUrl(const QUrl& url) { serviceUrl = url; }
    // Closes the connection and forgets the tokens and the delegate (tests, shutdown).
    void reset();

Q_SIGNALS:
    // A push payload arrived (on the main thread), with the texts of its alert
    // ("title", "body", and "titleLT", "bodyLT" in Arabic), empty when it has none.
    void payloadReceived(const QVariantMap& userInfo, const QVariantMap& alert);
    void connected();
    void disconnected();

private:
    PushMessaging();
    ~PushMessaging() override;
    void open();
    void scheduleReconnect();
    void handleText(const QString& text);
    QUrl resolvedUrl() const;

    bool configured = false;
    LogLevel level = LogLevel::notice;
    PushMessagingDelegate* messagingDelegate = nullptr;
    QByteArray apnsToken;
    std::optional<QString> token;
    QUrl serviceUrl;
    std::unique_ptr<WebSocketChannel> socket;
    bool reconnectPending = false;
    int generation = 0;
};
