/*
 * Declares the plug-in that hands out HTTP sessions, WebSocket channels and local messaging.
 */
#pragma once

#include "platform/NetworkBackend.h"

#include <QObject>

// NetworkBackend on Qt Network and Qt WebSockets.
class NetworkPlugin : public QObject, public NetworkBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NetworkBackend_iid)
    Q_INTERFACES(NetworkBackend)
public:
    HttpSession* makeHttpSession() override;
    WebSocketChannel* makeWebSocket(WebSocketChannel::Handlers handlers) override;
    bool sendToLocalServer(const QString& name, const QByteArray& message) override;
    // Null when name cannot be listened on; error may itself be null if the reason is not wanted.
    LocalListener* listenLocally(const QString& name, qint64 maximumBytes,
        std::function<void(const QByteArray& message)> received, QString* error) override;
};
