#include "net/URLRequestBuilder.h"

#include "net/APIConstants.h"
#include "net/UrlConstantForGenericNetwork.h"

QByteArray URLRequestBuilder::url() const
{
    const QString base = APIConstants::apiBaseURL();
    if (method() == HTTPMethod::GET) {
        const std::optional<Parameters> params = parameters();
        if (params && !params->isEmpty())
            return UrlConstantForGenericNetwork::makeURL(base, *params, path());
    }
    return base.toUtf8() + '/' + path().toUtf8();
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
    const HeaderList list = headers();
    for (const auto& [name, value] : list.entries())
        request.headers.set(name, value);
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
    if (!request.headers.contains(APIConstants::contentTypeHeader))
        request.headers.set(
            APIConstants::contentTypeHeader, QByteArray(APIConstants::jsonContentType));
    return request;
}
