#include "net/RouteHeaders.h"

#include "net/APIConstants.h"
#include "net/KeychainService.h"
#include "net/NetHooks.h"

namespace {
// The names and fixed values are constants: the list refers to them rather than
// copying them for every request.
template <qsizetype N> QByteArray constant(const char (&text)[N])
{
    return QByteArray::fromRawData(text, N - 1);
}
} // namespace

HeaderList RouteHeaders::build(std::initializer_list<Name> order, bool multipart)
{
    HeaderList list;
    for (const Name name : order) {
        switch (name) {
        case Name::contentType:
            list.set(constant(APIConstants::contentTypeHeader),
                multipart ? constant(APIConstants::multipartContentType)
                          : constant(APIConstants::jsonContentType));
            break;
        case Name::requestKey:
            list.set(constant(APIConstants::requestKeyHeader), requestKeyValue());
            break;
        case Name::authorization:
            list.set(constant(APIConstants::authorizationHeader), authorizationValue());
            break;
        }
    }
    return list;
}

QByteArray RouteHeaders::requestKeyValue()
{
    // Never null: an empty key is still sent as an empty header.
    QByteArray key = NetHooks::requestKey().toUtf8();
    return key.isNull() ? QByteArray("") : key;
}

QByteArray RouteHeaders::authorizationValue()
{
    const std::optional<QByteArray> token
        = KeychainService::loadUtf8(KeychainService::userTokenKey);
    const QByteArray prefix = constant(APIConstants::bearerPrefix);
    QByteArray value;
    value.reserve(prefix.size() + (token ? token->size() : 0));
    value += prefix;
    if (token)
        value += *token;
    return value;
}
