#include "net/RouteHeaders.h"

#include "net/APIConstants.h"
#include "net/KeychainService.h"
#include "net/NetHooks.h"

HeaderList RouteHeaders::build(std::initializer_list<Name> order, bool multipart)
{
    HeaderList list;
    for (const Name name : order) {
        switch (name) {
        case Name::contentType:
            list.set(APIConstants::contentTypeHeader,
                QByteArray(multipart ? APIConstants::multipartContentType
                                     : APIConstants::jsonContentType));
            break;
        case Name::requestKey:
            list.set(APIConstants::requestKeyHeader, requestKeyValue());
            break;
        case Name::authorization:
            list.set(APIConstants::authorizationHeader, authorizationValue());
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
    const std::optional<QString> token = KeychainService::load(KeychainService::userTokenKey);
    return QByteArray(APIConstants::bearerPrefix) + (token ? token->toUtf8() : QByteArray());
}
