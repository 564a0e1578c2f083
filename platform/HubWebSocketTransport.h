#pragma once

#include "platform/HubTransport.h"

#include <QPointer>

class QWebSocket;

// Hub records over one WebSocket in text frames.
class HubWebSocketTransport : public HubTransport {
    Q_OBJECT
public:
    using HubTransport::HubTransport;
    ~HubWebSocketTransport() override;

    void open(const QUrl& url, const HttpHeaders& headers) override;
    void send(const QByteArray& data) override;
    void close() override;

private:
    QPointer<QWebSocket> socket;
    QString lastError;
    bool wasOpen = false;
};
