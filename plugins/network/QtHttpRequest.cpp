#include "plugins/network/QtHttpRequest.h"

namespace QtHttpRequest {

QNetworkRequest make(const HttpRequest& request)
{
    QNetworkRequest built(QUrl::fromEncoded(request.url, QUrl::StrictMode));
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
