/*
 * Runs a hub connection over one channel made by NetworkBackend and turns the channel's callbacks
 * into the transport's signals. open first closes an earlier channel and resets lastError and
 * wasOpen, which the handlers then share: failed only stores its text, and disconnected works out
 * the reason and emits closed. Both disconnected and close take the channel out of socket, so a
 * close after a disconnect does nothing.
 */
#include "platform/HubWebSocketTransport.h"

#include "platform/HubLog.h"
#include "platform/NetworkBackend.h"

#include <QTimer>

namespace {
constexpr int normalCloseCode = 1000;
// Housekeeping only, not protocol timing: a server that never answers the close must not
// keep the socket alive.
constexpr int closeTimeoutMs = 5000;
} // namespace

HubWebSocketTransport::HubWebSocketTransport(QObject* parent)
    : HubTransport(parent)
{
}

HubWebSocketTransport::~HubWebSocketTransport()
{
    close();
}

void HubWebSocketTransport::open(const QUrl& url, const HttpHeaders& headers)
{
    close();
    lastError.clear();
    wasOpen = false;
    NetworkBackend* network = NetworkBackend::shared();
    if (!network) {
        // Reported as a socket that failed to open, after open() has returned.
        QTimer::singleShot(0, this, [this] {
            Q_EMIT closed(QStringLiteral("WebSocket failed: the network is not available."));
        });
        return;
    }
    WebSocketChannel::Handlers handlers;
    handlers.connected = [this] {
        wasOpen = true;
        Q_EMIT opened();
    };
    handlers.textReceived = [this](const QString& text) { Q_EMIT received(text.toUtf8()); };
    handlers.binaryReceived = [this](const QByteArray& data) { Q_EMIT received(data); };
    handlers.failed
        = [this](const QString& errorString) { lastError = HubLog::sanitize(errorString); };
    handlers.disconnected = [this](int code) {
        // The first match wins: a stored failure, then a socket that never opened, then the code.
        // Once opened, code 1000 leaves the error empty, while 1006 is reported with its number.
        QString error;
        if (!lastError.isEmpty())
            error = QStringLiteral("WebSocket failed: ") + lastError;
        else if (!wasOpen)
            error = QStringLiteral("WebSocket could not be opened.");
        else if (code != normalCloseCode)
            error = QStringLiteral("WebSocket closed with status code: ") + QString::number(code);
        // The channel goes once its signal has been delivered.
        if (WebSocketChannel* done = socket.release())
            QTimer::singleShot(0, [done] { delete done; });
        // Emitted last, when socket is already empty, so a slot may call open again from here.
        Q_EMIT closed(error);
    };
    socket.reset(network->makeWebSocket(std::move(handlers)));
    if (!socket)
        return;
    HttpRequest request(url);
    request.headers = headers;
    socket->open(request);
}

void HubWebSocketTransport::send(const QByteArray& data)
{
    if (socket)
        socket->sendText(QString::fromUtf8(data));
}

void HubWebSocketTransport::close()
{
    // socket gives up the channel, which then has closeTimeoutMs to finish closing, even if this
    // object is destroyed meanwhile.
    if (WebSocketChannel* s = socket.release())
        s->release(closeTimeoutMs);
}
