#pragma once

#include "platform/HttpMessage.h"
#include "platform/PluginLoader.h"

#include <QByteArray>
#include <QString>
#include <QtPlugin>
#include <functional>

class QIODevice;

// One HTTP exchange under way. Deleting it before it has finished aborts it without
// calling back.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    // Ends the exchange now; it then finishes with HttpError::operationCanceled.
    virtual void abort() = 0;
};

// The HTTP machinery of one client: its connections, and a disk cache once given one.
class HttpSession {
public:
    using Done = std::function<void(const HttpResponse&)>;
    virtual ~HttpSession() = default;
    // Sends request with method and body, or with the body read from device when it is
    // not null (the transfer then owns the device). done runs once, on this thread and
    // never before send() has returned.
    virtual HttpTransfer* send(const HttpRequest& request, const QByteArray& method,
        const QByteArray& body, QIODevice* device, Done done)
        = 0;
    // Replies are kept in directory up to maximumBytes (a request's cache settings decide
    // what is read from it and written to it).
    virtual void setDiskCache(const QString& directory, qint64 maximumBytes) = 0;
};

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

// A server other instances of the app reach on a private local socket; deleting it
// stops listening.
class LocalListener {
public:
    virtual ~LocalListener() = default;
};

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
