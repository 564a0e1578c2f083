#pragma once

#include "devserver/DevServer.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class DevApi;
class DevPlannerService;
class QWebSocket;

// Stand-ins for the outside services under "/__services/": directions, geocoding, places,
// analytics "track", the payment gateway (DevPaymentService) and a push service over a
// WebSocket.
class DevServices : public QObject {
    Q_OBJECT
public:
    explicit DevServices(DevApi& fixtures, QObject* parent = nullptr);
    ~DevServices() override;

    // The reply to a request below "/__services/".
    DevReply answer(const DevRequest& request) const;

    // The push service: each socket gets a registration token, then the payloads.
    bool isPushPath(const QString& path) const;
    void acceptPushSocket(QWebSocket* socket);
    // Delivered to every push client with the alert's title and body in English and
    // Arabic ("title", "body", "titleLT", "bodyLT"): the given ones, else those of the
    // push fixture for the payload's "NotificationType". Returns how many got it.
    int push(const QJsonObject& payload, const QJsonObject& alert = {});
    // The same, only to the clients holding one of the tokens.
    int pushTo(
        const QList<QString>& tokens, const QJsonObject& payload, const QJsonObject& alert = {});
    QList<QString> pushTokens() const;

    // The AI planner's stand-in and its sessions.
    DevPlannerService& planner() const { return *plannerService; }

Q_SIGNALS:
    void pushClientRegistered(const QString& token);

private:
    struct PushClient {
        QPointer<QWebSocket> socket;
        QString token;
    };

    DevApi& fixtures;
    std::unique_ptr<DevPlannerService> plannerService;
    QList<PushClient> pushClients;
    int pushCounter = 0;
};
