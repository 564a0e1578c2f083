#pragma once

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

// One way of carrying hub records to and from the server. After close() a transport
// emits nothing more.
class HubTransport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~HubTransport() override;

    // url already carries the connection's "id"; headers go with every request.
    virtual void open(const QUrl& url, const HttpHeaders& headers) = 0;
    virtual void send(const QByteArray& data) = 0;
    virtual void close() = 0;

Q_SIGNALS:
    void opened();
    void received(const QByteArray& data);
    // The server or the network ended the transport; error is empty for a clean end.
    void closed(const QString& error);
};
