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
    // The key is read for every request; its bytes are made again only when it changed.
    thread_local QString lastKey;
    thread_local QByteArray lastValue;
    const QString key = NetHooks::requestKey();
    if (lastValue.isNull() || key != lastKey || key.isNull() != lastKey.isNull()) {
        lastKey = key;
        lastValue = key.toUtf8();
        // Never null: an empty key is still sent as an empty header.
        if (lastValue.isNull())
            lastValue = QByteArray("");
    }
    return lastValue;
}

QByteArray RouteHeaders::authorizationValue()
{
    // The token is read from the keychain for every request; the header's text is made
    // again only when the token changed.
    thread_local std::optional<QByteArray> lastToken;
    thread_local QByteArray lastValue;
    const std::optional<QByteArray> token
        = KeychainService::loadUtf8(KeychainService::userTokenKey);
    if (!lastValue.isNull() && token == lastToken)
        return lastValue;
    const QByteArray prefix = constant(APIConstants::bearerPrefix);
    QByteArray value;
    value.reserve(prefix.size() + (token ? token->size() : 0));
    value += prefix;
    if (token)
        value += *token;
    lastToken = token;
    lastValue = value;
    return value;
}
