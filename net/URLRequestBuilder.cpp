#include "net/URLRequestBuilder.h"

#include "net/APIConstants.h"
#include "net/UrlConstantForGenericNetwork.h"

QByteArray URLRequestBuilder::url() const
{
    QByteArray address = baseAndPath(APIConstants::apiBaseURL());
    if (method() == HTTPMethod::GET) {
        if (const std::optional<Parameters> params = parameters())
            return UrlConstantForGenericNetwork::withQuery(std::move(address), *params);
    }
    return address;
}

QByteArray URLRequestBuilder::baseAndPath(const QString& base) const
{
    return UrlConstantForGenericNetwork::makeURL(base, Parameters(), path());
}

URLRequestBuilder::Encoding URLRequestBuilder::encoding() const
{
    return method() == HTTPMethod::GET ? Encoding::query : Encoding::jsonBody;
}

URLRequest URLRequestBuilder::urlRequest() const
{
    URLRequest request;
    request.url = url();
    request.method = method();
    if (request.method == HTTPMethod::GET) {
        request.timeoutSeconds = APIConstants::getTimeoutSeconds;
        request.cachePolicy = URLRequest::CachePolicy::reloadIgnoringLocalCacheData;
    } else {
        request.timeoutSeconds = APIConstants::postTimeoutSeconds;
        request.cachePolicy = URLRequest::CachePolicy::useProtocolCachePolicy;
    }
    // A header list holds each name once already: it is taken as it is.
    request.headers = headers();
    return request;
}

std::optional<URLRequest> URLRequestBuilder::makeRequest() const
{
    URLRequest request = urlRequest();
    if (request.method == HTTPMethod::GET)
        return request;
    if (const std::optional<Parameters> params = parameters()) {
        std::optional<QByteArray> body = ParameterCoding::jsonBody(*params);
        if (!body)
            return std::nullopt;
        request.body = *body;
    }
    const QByteArray contentType = QByteArray::fromRawData(
        APIConstants::contentTypeHeader, sizeof APIConstants::contentTypeHeader - 1);
    if (!request.headers.contains(contentType))
        request.headers.set(contentType,
            QByteArray::fromRawData(
                APIConstants::jsonContentType, sizeof APIConstants::jsonContentType - 1));
    return request;
}
