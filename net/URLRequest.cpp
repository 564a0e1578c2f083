#include "net/URLRequest.h"

#include <algorithm>

HttpRequest URLRequest::httpRequest() const
{
    const auto cache = cachePolicy == CachePolicy::reloadIgnoringLocalCacheData
        ? HttpRequest::CacheLoad::alwaysNetwork
        : HttpRequest::CacheLoad::preferNetwork;
    const HttpHeaders& list = headers.entries();
    // Qt drops a header whose value is a null byte array; an empty one must still go out.
    const bool anyNull
        = std::any_of(list.cbegin(), list.cend(), [](const auto& e) { return e.second.isNull(); });
    if (!anyNull)
        return HttpClient::prepare(url, list, timeoutSeconds * 1000, cache);
    HttpHeaders filled = list;
    for (auto& entry : filled) {
        if (entry.second.isNull())
            entry.second = QByteArray("");
    }
    return HttpClient::prepare(url, filled, timeoutSeconds * 1000, cache);
}
