/*
 * Declares a channel that owns its socket until release() lets it go.
 */
#pragma once

#include "platform/NetworkBackend.h"

#include <QPointer>

class QWebSocket;

// WebSocketChannel on a QWebSocket.
class QtWebSocketChannel : public WebSocketChannel {
public:
    explicit QtWebSocketChannel(Handlers handlers);
    ~QtWebSocketChannel() override;

    void open(const HttpRequest& request) override;
    void sendText(const QString& text) override;
    bool isConnected() const override;
    void abort() override;
    // Deletes this object, so it must not be used after the call.
    void release(int closeTimeoutMs) override;

private:
    Handlers handlers;
    QPointer<QWebSocket> socket;
};
