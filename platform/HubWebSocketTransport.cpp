#include "platform/HubWebSocketTransport.h"

#include "platform/HubLog.h"

#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>

HubWebSocketTransport::~HubWebSocketTransport()
{
    close();
}

void HubWebSocketTransport::open(const QUrl& url, const HttpHeaders& headers)
{
    socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    connect(socket, &QWebSocket::connected, this, [this] {
        wasOpen = true;
        Q_EMIT opened();
    });
    connect(socket, &QWebSocket::textMessageReceived, this,
        [this](const QString& text) { Q_EMIT received(text.toUtf8()); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
        [this](const QByteArray& data) { Q_EMIT received(data); });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
        [this](QAbstractSocket::SocketError) {
            if (socket)
                lastError = HubLog::sanitize(socket->errorString());
        });
    connect(socket, &QWebSocket::disconnected, this, [this] {
        QString error;
        if (socket) {
            const auto code = socket->closeCode();
            if (!lastError.isEmpty())
                error = QStringLiteral("WebSocket failed: ") + lastError;
            else if (!wasOpen)
                error = QStringLiteral("WebSocket could not be opened.");
            else if (code != QWebSocketProtocol::CloseCodeNormal)
                error = QStringLiteral("WebSocket closed with status code: ")
                    + QString::number(static_cast<int>(code));
            socket->deleteLater();
        }
        Q_EMIT closed(error);
    });

    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    socket->open(request);
}

void HubWebSocketTransport::send(const QByteArray& data)
{
    if (socket)
        socket->sendTextMessage(QString::fromUtf8(data));
}

void HubWebSocketTransport::close()
{
    if (!socket)
        return;
    QWebSocket* s = socket;
    socket = nullptr;
    s->disconnect(this);
    // The socket finishes its closing handshake on its own and then goes.
    s->setParent(nullptr);
    connect(s, &QWebSocket::disconnected, s, &QObject::deleteLater);
    if (s->state() != QAbstractSocket::ConnectedState) {
        s->abort();
        s->deleteLater();
        return;
    }
    s->close();
    // Housekeeping only, not protocol timing: a server that never answers the close
    // must not keep the socket alive.
    QTimer::singleShot(5000, s, [s] {
        s->abort();
        s->deleteLater();
    });
}
