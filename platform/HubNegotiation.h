#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// The reply of a hub's negotiate request: either a redirect to another hub (with its
// own access token), an error, or the connection to open.
struct HubNegotiation {
    enum class Transport { WebSockets, LongPolling };

    std::optional<QString> error;
    std::optional<QUrl> redirectUrl;
    std::optional<QString> accessToken; // only with a redirect
    std::optional<QString> connectionId;
    QString connectionToken; // the "id" of every later request
    QList<Transport> transports; // offered with the Text format, in the server's order

    // Parses a 200 reply body. Anything unusable comes back as error.
    static HubNegotiation parse(const QByteArray& body);
    // The URL of the negotiate request for a hub URL.
    static QUrl negotiateUrl(const QUrl& hubUrl);
    // The hub URL with "id" added, for the transport; WebSockets get ws or wss.
    static QUrl transportUrl(
        const QUrl& hubUrl, const QString& connectionToken, Transport transport);
};
