#pragma once

#include "platform/HttpRequest.h"

#include <QByteArray>
#include <QString>
#include <functional>

// One WebSocket client connection. No handler runs once it is deleted or released.
class WebSocketChannel {
public:
    struct Handlers {
        std::function<void()> connected;
        std::function<void(const QString& text)> textReceived;
        std::function<void(const QByteArray& data)> binaryReceived;
        // A socket error, as the network describes it; disconnected follows.
        std::function<void(const QString& errorString)> failed;
        // The connection is over (or never opened); closeCode is the WebSocket close code
        // (1000 for a normal close).
        std::function<void(int closeCode)> disconnected;
    };
    virtual ~WebSocketChannel() = default;
    // Opens a connection to request's address with its headers.
    virtual void open(const HttpRequest& request) = 0;
    virtual void sendText(const QString& text) = 0;
    virtual bool isConnected() const = 0;
    // Drops the connection at once; disconnected follows.
    virtual void abort() = 0;
    // Ends the connection with the closing handshake (waiting at most closeTimeoutMs for
    // the server's answer) and then deletes the channel. No handler runs after the call.
    virtual void release(int closeTimeoutMs) = 0;
};
