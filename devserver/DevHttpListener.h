#pragma once

#include "devserver/DevServer.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QWebSocketServer>
#include <functional>

class QTcpSocket;
class QWebSocket;

// A small HTTP/1.1 server on 127.0.0.1 that keeps each request exactly as it arrived
// (raw query, headers in order) and hands WebSocket upgrades on the same port to a
// QWebSocketServer.
class DevHttpListener : public QObject {
    Q_OBJECT
public:
    using Responder = DevHub::Responder;
    using RequestHandler = std::function<void(const DevRequest&, const Responder&)>;
    // Answers 0 to accept an upgrade, or the HTTP status to refuse it with.
    using UpgradeFilter = std::function<int(const DevRequest&)>;
    using SocketHandler = std::function<void(QWebSocket*)>;

    explicit DevHttpListener(QObject* parent = nullptr);
    ~DevHttpListener() override;

    bool listen(quint16 port);
    quint16 port() const;

    void setRequestHandler(RequestHandler handler) { onRequest = std::move(handler); }
    void setUpgradeFilter(UpgradeFilter filter) { upgradeFilter = std::move(filter); }
    void setSocketHandler(SocketHandler handler) { onSocket = std::move(handler); }

    // No connection holds an unread request or reply bytes not yet written.
    bool isQuiet() const;

    // Writes a complete reply; a dropped reply closes the connection instead.
    static QByteArray encodeReply(const DevReply& reply, bool keepAlive);

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        bool busy = false; // a request is waiting for its reply
        bool closeAfterReply = false;
        quint64 generation = 0; // replies of earlier requests cannot answer later ones
        qint64 awaiting = 0; // bytes the request being received spans, once its head is known
    };

    void accept();
    void readFrom(QTcpSocket* socket);
    // Parses one request from the front of the socket's buffer without consuming it.
    // Returns the bytes it spans, 0 when incomplete, -1 on a malformed request.
    qint64 parse(const QByteArray& data, DevRequest& request, bool& keepAlive,
        qint64* awaiting = nullptr) const;
    void upgrade(QTcpSocket* socket, const DevRequest& request);
    void answer(QTcpSocket* socket, quint64 generation, const DevReply& reply);
    void failAndClose(QTcpSocket* socket, int status);

    QTcpServer server;
    QWebSocketServer webSockets;
    QHash<QTcpSocket*, Connection> connections;
    RequestHandler onRequest;
    UpgradeFilter upgradeFilter;
    SocketHandler onSocket;
};
