#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QWebSocket;
struct DevReply;
struct DevRequest;

// One invocation a client sent to the hub.
struct DevInvocation {
    QString target;
    QJsonArray arguments;
    QString invocationId;
    std::optional<int> userId; // the user of the caller's bearer token, if known
};
Q_DECLARE_METATYPE(DevInvocation)

// The "/tripHub" SignalR JSON hub: negotiate, WebSocket and long-polling transports,
// handshake, invocations, completions, pings and close messages.
class DevHub : public QObject {
    Q_OBJECT
public:
    explicit DevHub(QObject* parent = nullptr);
    ~DevHub() override;

    int clientCount() const; // connected, handshaken clients
    // Every frame written out and no record waiting for a long poll.
    bool isQuiet() const;
    // True when the connection of this token has read all that its client says it sent
    // and the client has read all that was sent to it (or the connection is gone).
    bool hasExchangedAll(const QString& token, qint64 clientSent, qint64 clientReceived) const;
    int heldPolls() const; // long polls held open until there is something to send
    int pingsSent() const { return pings; } // rounds of pings sent to every client
    void send(const QString& target, const QJsonArray& arguments); // invocation to every client
    // Invocation to the clients whose negotiate carried a token of this user.
    void sendToUser(int userId, const QString& target, const QJsonArray& arguments);
    // How a negotiate's bearer token names its user; without it no client has a user.
    void setUserResolver(std::function<std::optional<int>(const QString& token)> resolver);
    void sendRaw(const QByteArray& frame); // raw text frame to every client
    void closeAll(const std::optional<QString>& error = std::nullopt, bool allowReconnect = false);
    void dropAll(); // abort sockets without a close message
    void setRefuseConnections(bool refuse); // negotiate answers 503 and upgrades are refused
    void setWebSocketsEnabled(bool enabled); // false: negotiate offers LongPolling only
    void setPingIntervalMs(int ms); // default 15000
    void setCompletionError(const QString& target, const QString& error);
    void setRequireAuthorization(bool require); // default true
    QList<DevInvocation> received() const; // what clients invoked, in order
    QList<QByteArray> authorizationHeaders() const; // of each negotiate, in order

    // Back to the starting settings with nothing received; connected clients stay.
    void reset();

    // Used by DevServer. The responder may be called later (long polling).
    using Responder = std::function<void(const DevReply&)>;
    // Handles "/tripHub/negotiate" and long polling on "/tripHub"; false when the path is not the
    // hub's.
    bool handleHttp(const DevRequest& request, const Responder& respond);
    // 0 when an upgrade to "/tripHub?id=..." may go ahead, else the HTTP status refusing it.
    int upgradeStatus(const DevRequest& request) const;
    // Takes an upgraded socket that asked for "/tripHub?id=..."; closes it when the id is unknown.
    void acceptWebSocket(QWebSocket* socket);

Q_SIGNALS:
    void clientConnected();
    void clientDisconnected();
    void invoked(const DevInvocation& invocation);

private:
    struct Connection;

    void negotiate(const DevRequest& request, const Responder& respond);
    void longPoll(const DevRequest& request, const Responder& respond);
    void receiveText(Connection& connection, const QByteArray& text);
    void handleRecord(Connection& connection, const QByteArray& record);
    void sendTo(Connection& connection, const QByteArray& frame);
    void flushPoll(Connection& connection);
    void closeConnection(const QString& token, bool notifyClient, const QByteArray& closeRecord);
    void pingAll();
    Connection* connectionFor(const QString& token);

    QHash<QString, std::shared_ptr<Connection>> connections; // by connection token
    QList<QString> order; // tokens in negotiate order
    QList<DevInvocation> invocations;
    QList<QByteArray> authorizations;
    QHash<QString, QString> completionErrors;
    QTimer pingTimer;
    int pings = 0;
    bool refuse = false;
    bool webSockets = true;
    bool requireAuthorization = true;
    int nextId = 1;
    std::function<std::optional<int>(const QString& token)> userOfToken;
};
