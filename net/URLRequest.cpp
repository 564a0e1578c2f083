#include "net/URLRequest.h"

QNetworkRequest URLRequest::networkRequest() const
{
    const auto cache = cachePolicy == CachePolicy::reloadIgnoringLocalCacheData
        ? QNetworkRequest::AlwaysNetwork
        : QNetworkRequest::PreferNetwork;
    HttpHeaders list = headers.entries();
    // Qt drops a header whose value is a null byte array; an empty one must still go out.
    for (auto& entry : list) {
        if (entry.second.isNull())
            entry.second = QByteArray("");
    }
    return HttpClient::prepare(url, list, timeoutSeconds * 1000, cache);
}
