/*
 * Passes whole messages between processes over a local socket, one message per connection.
 * listen() sets up a server that calls accept() for new connections, and send() is the client's
 * side. There is no length or end mark: a message is over when the sender disconnects, so received
 * is called only then.
 */
#include "plugins/network/QtLocalListener.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

QtLocalListener* QtLocalListener::listen(const QString& name, qint64 maximumBytes,
    std::function<void(const QByteArray&)> received, QString* error)
{
    std::unique_ptr<QtLocalListener> listener(new QtLocalListener);
    listener->maximumBytes = maximumBytes;
    listener->received = std::move(received);
    auto* server = new QLocalServer;
    listener->server = server;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // A socket left behind by a crashed instance.
        QLocalServer::removeServer(name);
        if (!server->listen(name)) {
            if (error)
                *error = server->errorString();
            return nullptr;
        }
    }
    QtLocalListener* self = listener.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [self] { self->accept(); });
    return listener.release();
}

QtLocalListener::~QtLocalListener()
{
    if (!server)
        return;
    server->disconnect();
    server->close();
    delete server;
}

void QtLocalListener::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (server->hasPendingConnections()) {
        QLocalSocket* socket = server->nextPendingConnection();
        struct Message {
            QByteArray data;
            bool dropped = false;
        };
        auto message = std::make_shared<Message>();
        const qint64 limit = maximumBytes;
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, message, limit] {
            message->data.append(socket->readAll());
            // With a limit of 10 bytes, pieces of 6 and 4 are delivered, but 6 and 5 are dropped.
            if (message->data.size() > limit) {
                // Set before abort(), which can bring on the disconnected handler at once.
                message->dropped = true;
                message->data.clear();
                socket->abort();
            }
        });
        QObject::connect(
            socket, &QLocalSocket::disconnected, server, [this, socket, message, limit] {
                // Takes in bytes that arrived with the close and were not yet read.
                if (!message->dropped)
                    message->data.append(socket->readAll());
                socket->deleteLater();
                if (message->dropped || message->data.size() > limit)
                    return;
                if (received)
                    received(message->data);
            });
    }
}

bool QtLocalListener::send(const QString& name, const QByteArray& message)
{
    // Needs no event loop, as it blocks the caller; the waits add up to 2.5 seconds at most. True
    // means that a connection was made.
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(message);
    socket.flush();
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return true;
}
