#pragma once

#include "net/HeaderList.h"

#include <QByteArray>
#include <optional>

enum class HTTPMethod { GET, POST };

// A finished request as the builder produces it, before Qt sees it.
struct URLRequest {
    enum class CachePolicy {
        reloadIgnoringLocalCacheData, // a cached reply is never used
        useProtocolCachePolicy, // the protocol's default caching rules
    };

    QByteArray url; // already percent-encoded
    HTTPMethod method = HTTPMethod::GET;
    HeaderList headers;
    std::optional<QByteArray> body;
    int timeoutSeconds = 0;
    CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy;

    QByteArray methodText() const { return method == HTTPMethod::POST ? "POST" : "GET"; }
    // The request as it goes out: the URL byte for byte, the headers in list order, the
    // timeout and the cache policy.
    HttpRequest httpRequest() const;
};
