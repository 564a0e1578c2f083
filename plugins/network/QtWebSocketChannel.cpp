/*
 * Wraps a web socket and turns its signals into calls to the handlers that are set. A channel is
 * started with open() and ends in one of two ways: the destructor cuts the connection off, while
 * release() deletes the channel but lets the socket finish closing by itself. In both cases the
 * socket's signals are disconnected, so that no handler runs afterwards.
 */
#include "plugins/network/QtWebSocketChannel.h"

#include "plugins/network/QtHttpRequest.h"

#include <QTimer>
#include <QWebSocket>

QtWebSocketChannel::QtWebSocketChannel(Handlers handlers)
    : handlers(std::move(handlers))
    , socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest))
{
    QWebSocket* s = socket;
    QObject::connect(s, &QWebSocket::connected, s, [this] {
        if (this->handlers.connected)
            this->handlers.connected();
    });
    QObject::connect(s, &QWebSocket::textMessageReceived, s, [this](const QString& text) {
        if (this->handlers.textReceived)
            this->handlers.textReceived(text);
    });
    QObject::connect(s, &QWebSocket::binaryMessageReceived, s, [this](const QByteArray& data) {
        if (this->handlers.binaryReceived)
            this->handlers.binaryReceived(data);
    });
    QObject::connect(s, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), s,
        [this, s](QAbstractSocket::SocketError) {
            if (this->handlers.failed)
                this->handlers.failed(s->errorString());
        });
    QObject::connect(s, &QWebSocket::disconnected, s, [this, s] {
        if (this->handlers.disconnected)
            this->handlers.disconnected(static_cast<int>(s->closeCode()));
    });
}

QtWebSocketChannel::~QtWebSocketChannel()
{
    if (!socket)
        return;
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

void QtWebSocketChannel::open(const HttpRequest& request)
{
    if (socket)
        socket->open(QtHttpRequest::make(request));
}

void QtWebSocketChannel::sendText(const QString& text)
{
    if (socket)
        socket->sendTextMessage(text);
}

bool QtWebSocketChannel::isConnected() const
{
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

void QtWebSocketChannel::abort()
{
    if (socket)
        socket->abort();
}

void QtWebSocketChannel::release(int closeTimeoutMs)
{
    QWebSocket* s = socket;
    // Emptied first, so that the destructor run by the next line leaves the socket alone; after
    // that only locals may be used, no members.
    socket = nullptr;
    delete this;
    if (!s)
        return;
    s->disconnect();
    // Without an open connection there is no closing handshake to wait for.
    if (s->state() != QAbstractSocket::ConnectedState) {
        s->abort();
        s->deleteLater();
        return;
    }
    // The socket finishes its closing handshake on its own and then goes; a server that
    // never answers the close must not keep it alive.
    QObject::connect(s, &QWebSocket::disconnected, s, &QObject::deleteLater);
    s->close();
    // With s as its context the timer lapses if the socket has gone by then; a second
    // deleteLater() does no harm.
    QTimer::singleShot(closeTimeoutMs, s, [s] {
        s->abort();
        s->deleteLater();
    });
}
