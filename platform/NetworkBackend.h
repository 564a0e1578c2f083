#pragma once

#include "platform/HttpSession.h"
#include "platform/HttpTransfer.h"
#include "platform/LocalListener.h"
#include "platform/PluginLoader.h"
#include "platform/WebSocketChannel.h"

#include <QByteArray>
#include <QString>
#include <QtPlugin>
#include <functional>

// Outside connections (HTTP, WebSockets, local sockets) from the network plugin, loaded
// on first use so that the network libraries stay out of the launch.
class NetworkBackend {
public:
    virtual ~NetworkBackend() = default;

    // A session of its own: its connections and the cookies replies set (kept in memory).
    virtual HttpSession* makeHttpSession() = 0;
    virtual WebSocketChannel* makeWebSocket(WebSocketChannel::Handlers handlers) = 0;

    // Connects to the local server name (waiting at most 500 ms), writes message and
    // disconnects; false when no server answered.
    virtual bool sendToLocalServer(const QString& name, const QByteArray& message) = 0;
    // Listens on name, readable and writable by this user only (a socket left behind by a
    // crashed instance is replaced). Each client's whole message, once it disconnects,
    // goes to received; a client sending more than maximumBytes is dropped unread. Null,
    // with error set, when nothing can listen there.
    virtual LocalListener* listenLocally(const QString& name, qint64 maximumBytes,
        std::function<void(const QByteArray& message)> received, QString* error)
        = 0;

    static inline const QString pluginName = QStringLiteral("tavro_network");
    // Null when the plugin is missing.
    static NetworkBackend* shared() { return PluginLoader::load<NetworkBackend>(pluginName); }
};

#define NetworkBackend_iid "com.tavro.NetworkBackend/1.0"
Q_DECLARE_INTERFACE(NetworkBackend, NetworkBackend_iid)
