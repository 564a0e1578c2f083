/*
 * Reads the server's answer to the negotiate request and builds the URLs used before and after it.
 * negotiateUrl gives the address to ask, parse turns the reply into an error, a redirect or a
 * connection, and transportUrl puts the resulting token into the address a transport opens. parse
 * tests in that order, so an error wins over a redirect and a redirect over connection fields. A
 * caller has to look at error and redirectUrl before it uses connectionToken and transports, which
 * stay empty in those two cases.
 */
#include "platform/HubNegotiation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {
HubNegotiation failed(const QString& why)
{
    HubNegotiation n;
    n.error = why;
    return n;
}
} // namespace

HubNegotiation HubNegotiation::parse(const QByteArray& body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return failed(QStringLiteral("The negotiate reply is not a JSON object."));
    const QJsonObject o = doc.object();

    const QJsonValue error = o.value(QStringLiteral("error"));
    if (error.isString())
        return failed(error.toString());

    const QJsonValue url = o.value(QStringLiteral("url"));
    if (url.isString()) {
        // StrictMode refuses malformed text instead of repairing it. A relative URL such as /hub
        // has no scheme and so fails the test below.
        const QUrl target(url.toString(), QUrl::StrictMode);
        const QString scheme = target.scheme().toLower();
        if (!target.isValid() || (scheme != u"http" && scheme != u"https"))
            return failed(QStringLiteral("The negotiate reply redirects to an invalid URL."));
        HubNegotiation n;
        n.redirectUrl = target;
        const QJsonValue token = o.value(QStringLiteral("accessToken"));
        if (token.isString())
            n.accessToken = token.toString();
        return n;
    }

    HubNegotiation n;
    const QJsonValue id = o.value(QStringLiteral("connectionId"));
    if (id.isString())
        n.connectionId = id.toString();
    // Version 1 and later identify the connection by a token the server keeps secret
    // from other clients; version 0 uses the connection id itself.
    const int version = o.value(QStringLiteral("negotiateVersion")).toInt(0);
    const QJsonValue token = o.value(QStringLiteral("connectionToken"));
    // A version 0 reply with the id "abc" uses "abc" even if it also holds a token; a version 1
    // reply without a token string falls back to the id too.
    if (version >= 1 && token.isString())
        n.connectionToken = token.toString();
    else if (n.connectionId)
        n.connectionToken = *n.connectionId;
    if (n.connectionToken.isEmpty())
        return failed(QStringLiteral("The negotiate reply has no connection token."));

    // Missing or wrongly typed values turn into empty arrays, objects or strings here, so a
    // malformed entry is skipped and does not spoil the others.
    for (const QJsonValue& item : o.value(QStringLiteral("availableTransports")).toArray()) {
        const QJsonObject t = item.toObject();
        bool text = false;
        for (const QJsonValue& format : t.value(QStringLiteral("transferFormats")).toArray())
            text = text || format.toString() == u"Text";
        if (!text)
            continue;
        const QString name = t.value(QStringLiteral("transport")).toString();
        // Other names, such as ServerSentEvents, are passed over; if nothing is left, the reply
        // counts as failed.
        if (name == u"WebSockets")
            n.transports.append(Transport::WebSockets);
        else if (name == u"LongPolling")
            n.transports.append(Transport::LongPolling);
    }
    if (n.transports.isEmpty())
        return failed(QStringLiteral("The server offers no transport this client supports."));
    return n;
}

QUrl HubNegotiation::negotiateUrl(const QUrl& hubUrl)
{
    QUrl url = hubUrl;
    QString path = url.path();
    // The paths /hub and /hub/ both give /hub/negotiate.
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + QStringLiteral("negotiate"));
    QUrlQuery query(url);
    // addQueryItem would put a second negotiateVersion beside an existing one, so the old one goes
    // first. Other query items stay.
    query.removeAllQueryItems(QStringLiteral("negotiateVersion"));
    query.addQueryItem(QStringLiteral("negotiateVersion"), QStringLiteral("1"));
    url.setQuery(query);
    return url;
}

QUrl HubNegotiation::transportUrl(
    const QUrl& hubUrl, const QString& connectionToken, Transport transport)
{
    QUrl url = hubUrl;
    // Built by hand so that a token's '+', '/' or '=' always travel percent-encoded.
    QStringList items;
    const QString existing = url.query(QUrl::FullyEncoded);
    for (const QString& item : existing.split(u'&', Qt::SkipEmptyParts)) {
        // An id already in the hub URL is dropped, so that the server sees only one. With the
        // token a+b= the query x=1&id=old becomes x=1&id=a%2Bb%3D, while a key such as idle is
        // kept.
        if (!item.startsWith(QStringLiteral("id=")) && item != u"id")
            items.append(item);
    }
    items.append(
        QStringLiteral("id=") + QString::fromLatin1(QUrl::toPercentEncoding(connectionToken)));
    // TolerantMode takes the string as already encoded, so %2B stays as it is; DecodedMode would
    // encode its percent sign again.
    url.setQuery(items.join(u'&'), QUrl::TolerantMode);
    if (transport == Transport::WebSockets) {
        const QString scheme = url.scheme().toLower();
        url.setScheme(scheme == u"https" ? QStringLiteral("wss") : QStringLiteral("ws"));
    }
    return url;
}
