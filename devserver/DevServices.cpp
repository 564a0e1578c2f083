#include "devserver/DevServices.h"

#include "devserver/DevApi.h"
#include "devserver/DevPaymentService.h"

#include <QJsonDocument>
#include <QUuid>
#include <QWebSocket>

namespace {

const QString servicesPrefix = QStringLiteral("/__services/");

DevReply jsonReply(int status, const QJsonObject& body)
{
    return DevReply { .status = status,
        .body = QJsonDocument(body).toJson(QJsonDocument::Compact) };
}

} // namespace

DevServices::DevServices(DevApi& fixtures, QObject* parent)
    : QObject(parent)
    , fixtures(fixtures)
{
}

DevServices::~DevServices()
{
    for (const PushClient& client : std::as_const(pushClients)) {
        if (client.socket) {
            client.socket->disconnect(this);
            delete client.socket;
        }
    }
}

DevReply DevServices::answer(const DevRequest& request) const
{
    const QString name = request.path.mid(servicesPrefix.size());
    if (name == QLatin1String("analytics/track")
        || name.startsWith(QLatin1String("analytics/track/")))
        return DevReply {
            .status = 200, .body = "1", .headers = { { "Content-Type", "text/plain" } }
        };
    if (std::optional<DevReply> payment = DevPaymentService::answer(fixtures, request, name))
        return *payment;
    // The most specific fixture wins: "__services/payments/status" before "__services/payments".
    QString candidate = name;
    while (!candidate.isEmpty()) {
        if (const std::optional<QByteArray> body
            = fixtures.fixture(QStringLiteral("__services/") + candidate))
            return DevReply { .status = 200, .body = *body };
        const qsizetype slash = candidate.lastIndexOf('/');
        candidate = slash < 0 ? QString() : candidate.left(slash);
    }
    return jsonReply(404, { { "error", "unknown service" } });
}

bool DevServices::isPushPath(const QString& path) const
{
    return path == servicesPrefix + QLatin1String("push");
}

void DevServices::acceptPushSocket(QWebSocket* socket)
{
    socket->setParent(this);
    const QString token = QStringLiteral("push-%1-%2")
                              .arg(++pushCounter)
                              .arg(QUuid::createUuid().toString(QUuid::Id128));
    pushClients.append({ socket, token });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        pushClients.removeIf(
            [socket](const PushClient& client) { return client.socket == socket; });
        socket->deleteLater();
    });
    const QJsonObject registration { { "type", "registration" }, { "token", token } };
    socket->sendTextMessage(
        QString::fromUtf8(QJsonDocument(registration).toJson(QJsonDocument::Compact)));
    Q_EMIT pushClientRegistered(token);
}

int DevServices::push(const QJsonObject& payload, const QJsonObject& alert)
{
    QJsonObject texts = alert;
    if (texts.isEmpty()) {
        const QJsonObject table = QJsonDocument::fromJson(
            fixtures.fixture(QStringLiteral("__services/push")).value_or(QByteArray()))
                                      .object();
        const QJsonValue type = payload.value(QStringLiteral("NotificationType"));
        const QString code = type.isString() ? type.toString() : QString::number(type.toInteger());
        texts = table.value(QStringLiteral("byType")).toObject().value(code).toObject();
        if (texts.isEmpty())
            texts = table.value(QStringLiteral("default")).toObject();
    }
    const QJsonObject message { { "type", "notification" }, { "payload", payload },
        { "alert", texts } };
    const QString text = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    int delivered = 0;
    for (const PushClient& client : std::as_const(pushClients)) {
        if (client.socket && client.socket->isValid()) {
            client.socket->sendTextMessage(text);
            ++delivered;
        }
    }
    return delivered;
}

QList<QString> DevServices::pushTokens() const
{
    QList<QString> tokens;
    for (const PushClient& client : pushClients)
        tokens.append(client.token);
    return tokens;
}
