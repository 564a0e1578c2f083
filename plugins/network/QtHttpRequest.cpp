#include "plugins/network/QtHttpRequest.h"

#include <QHash>

namespace QtHttpRequest {

namespace {
// The app asks for the same few addresses over and over (the same endpoints, polls with
// the same query): each thread keeps the ones it parsed lately. A QUrl is shared, so a
// hit costs a look-up instead of a parse; the bytes are the key, so a hit is exactly
// what parsing them again would give.
QUrl parsed(const QByteArray& encoded)
{
    constexpr qsizetype kept = 64;
    thread_local QHash<QByteArray, QUrl> recent;
    if (const auto it = recent.constFind(encoded); it != recent.cend())
        return *it;
    // Addresses that keep changing (a position in the query) must not grow it without end.
    if (recent.size() >= kept)
        recent.clear();
    const QUrl url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    recent.insert(encoded, url);
    return url;
}
} // namespace

QNetworkRequest make(const HttpRequest& request)
{
    QNetworkRequest built(parsed(request.url));
    for (const auto& [name, value] : request.headers)
        built.setRawHeader(name, value);
    if (request.timeoutMs > 0)
        built.setTransferTimeout(request.timeoutMs);
    // A plain request carries no cache attributes: set only what differs from Qt's own.
    if (request.cacheLoad != HttpRequest::CacheLoad::preferNetwork)
        built.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
            static_cast<QNetworkRequest::CacheLoadControl>(request.cacheLoad));
    if (!request.saveToCache)
        built.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (request.redirects)
        built.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
            *request.redirects == HttpRequest::Redirects::manual
                ? QNetworkRequest::ManualRedirectPolicy
                : QNetworkRequest::NoLessSafeRedirectPolicy);
    return built;
}

static_assert(int(HttpRequest::CacheLoad::alwaysNetwork) == QNetworkRequest::AlwaysNetwork);
static_assert(int(HttpRequest::CacheLoad::preferNetwork) == QNetworkRequest::PreferNetwork);
static_assert(int(HttpRequest::CacheLoad::preferCache) == QNetworkRequest::PreferCache);
static_assert(int(HttpRequest::CacheLoad::alwaysCache) == QNetworkRequest::AlwaysCache);

} // namespace QtHttpRequest
