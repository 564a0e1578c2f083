#include "net/RouteHeaders.h"

#include "net/APIConstants.h"
#include "net/KeychainService.h"
#include "net/NetHooks.h"

#include <algorithm>

namespace {
// The names and fixed values are constants: the list refers to them rather than
// copying them for every request.
template <qsizetype N> QByteArray constant(const char (&text)[N])
{
    return QByteArray::fromRawData(text, N - 1);
}
} // namespace

namespace {
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    // The values come from the per-thread copies below: unchanged, they share their data.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}
} // namespace

HeaderList RouteHeaders::build(std::initializer_list<Name> order, bool multipart)
{
    // The values are read for every request; the list is made again only when one of
    // them changed since this thread last built a list of the same names.
    bool wantsKey = false;
    bool wantsToken = false;
    quint64 shape = multipart ? 2 : 1;
    for (const Name name : order) {
        shape = shape * 4 + quint64(name) + 1;
        wantsKey = wantsKey || name == Name::requestKey;
        wantsToken = wantsToken || name == Name::authorization;
    }
    const QByteArray key = wantsKey ? requestKeyValue() : QByteArray();
    const QByteArray token = wantsToken ? authorizationValue() : QByteArray();

    struct Made {
        quint64 shape;
        QByteArray key;
        QByteArray token;
        HeaderList list;
    };
    // The app's routes use a handful of lists; a longer one than the shape can tell
    // apart is simply made each time.
    thread_local QList<Made> made;
    const bool keepable = order.size() <= 24;
    if (keepable) {
        for (const Made& m : std::as_const(made)) {
            if (m.shape == shape && sameBytes(m.key, key) && sameBytes(m.token, token))
                return m.list;
        }
    }

    HeaderList list;
    for (const Name name : order) {
        switch (name) {
        case Name::contentType:
            list.set(constant(APIConstants::contentTypeHeader),
                multipart ? constant(APIConstants::multipartContentType)
                          : constant(APIConstants::jsonContentType));
            break;
        case Name::requestKey:
            list.set(constant(APIConstants::requestKeyHeader), key);
            break;
        case Name::authorization:
            list.set(constant(APIConstants::authorizationHeader), token);
            break;
        }
    }
    if (keepable) {
        const auto it = std::find_if(
            made.begin(), made.end(), [shape](const Made& m) { return m.shape == shape; });
        if (it != made.end())
            *it = { shape, key, token, list };
        else
            made.append({ shape, key, token, list });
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
