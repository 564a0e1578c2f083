#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>
#include <optional>

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// A request exactly as it goes out: the URL already percent-encoded and kept byte for
// byte, the headers in list order (a later one of the same name replaces an earlier
// one), and how the exchange treats the cache and redirects. The defaults are those of
// a plain Qt request.
struct HttpRequest {
    // The order and meaning of QNetworkRequest::CacheLoadControl.
    enum class CacheLoad { alwaysNetwork, preferNetwork, preferCache, alwaysCache };
    enum class Redirects {
        manual, // a redirect comes back as the reply it is
        noLessSafe, // followed, never from https to http
    };

    QByteArray url;
    HttpHeaders headers;
    int timeoutMs = 0; // 0: no transfer time-out
    CacheLoad cacheLoad = CacheLoad::preferNetwork;
    bool saveToCache = true;
    std::optional<Redirects> redirects; // unset: the session's own policy (noLessSafe)

    HttpRequest() = default;
    explicit HttpRequest(const QUrl& address)
        : url(address.toEncoded())
    {
    }
    QUrl address() const { return QUrl::fromEncoded(url, QUrl::StrictMode); }
    void setHeader(const QByteArray& name, const QByteArray& value)
    {
        headers.append({ name, value });
    }
};
