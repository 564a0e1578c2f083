/*
 * Declares the WebSocket transport, which owns its channel and remembers a failure until the
 * disconnect reports it.
 */
#pragma once

#include "platform/HubTransport.h"

#include <memory>

class WebSocketChannel;

// Hub records over one WebSocket in text frames.
class HubWebSocketTransport : public HubTransport {
    Q_OBJECT
public:
    explicit HubWebSocketTransport(QObject* parent = nullptr);
    // Defined in the source file, because unique_ptr needs the complete WebSocketChannel there.
    ~HubWebSocketTransport() override;

    void open(const QUrl& url, const HttpHeaders& headers) override;
    void send(const QByteArray& data) override;
    void close() override;

private:
    std::unique_ptr<WebSocketChannel> socket;
    QString lastError;
    bool wasOpen = false;
};
