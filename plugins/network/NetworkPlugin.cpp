/*
 * Creates the network objects behind the backend's interfaces and forwards local messaging to
 * QtLocalListener.
 */
#include "plugins/network/NetworkPlugin.h"

#include "plugins/network/QtHttpSession.h"
#include "plugins/network/QtLocalListener.h"
#include "plugins/network/QtWebSocketChannel.h"

// Each call gives a session of its own, with separate cookies.
HttpSession* NetworkPlugin::makeHttpSession()
{
    return new QtHttpSession;
}

// The handlers are moved into the new channel; nothing here keeps a pointer to it.
WebSocketChannel* NetworkPlugin::makeWebSocket(WebSocketChannel::Handlers handlers)
{
    return new QtWebSocketChannel(std::move(handlers));
}

bool NetworkPlugin::sendToLocalServer(const QString& name, const QByteArray& message)
{
    return QtLocalListener::send(name, message);
}

LocalListener* NetworkPlugin::listenLocally(const QString& name, qint64 maximumBytes,
    std::function<void(const QByteArray& message)> received, QString* error)
{
    return QtLocalListener::listen(name, maximumBytes, std::move(received), error);
}
