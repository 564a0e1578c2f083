#pragma once

#include "platform/HubTransport.h"

#include <QPointer>

// Hub records over long polling: a GET waits for what the server has, a POST sends,
// a DELETE ends the connection.
class HubLongPollingTransport : public HubTransport {
    Q_OBJECT
public:
    using HubTransport::HubTransport;
    ~HubLongPollingTransport() override;

    void open(const QUrl& url, const HttpHeaders& headers) override;
    void send(const QByteArray& data) override;
    void close() override;

private:
    HttpRequest request(const QByteArray& contentType = {}) const;
    void poll();
    void flush();
    void fail(const QString& error);

    QUrl url;
    HttpHeaders headers;
    QPointer<HttpCall> pollReply;
    QByteArray queued;
    bool sending = false;
    bool running = false;
    bool isOpen = false;
};
