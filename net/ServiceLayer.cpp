/*
 * Sends JSON calls through one lazily built HTTP client and turns each reply into a single
 * completion form. requestJSON goes through send, which prepares the request and packs the outcome
 * into a DataReply; handleResponse then sorts that into offline, session end, success or server
 * error. The GetAll test links two of these paths: a 200 stores the parsed body, and a later call
 * that gets no response reads it back. The origin test decides both what may enter the disk cache
 * and whose 401 counts.
 */
#include "net/ServiceLayer.h"

#include "net/CacheHelper.h"
#include "net/NetHooks.h"
#include "net/ReplyHandling.h"

#include "platform/AppLifetime.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>

ServiceLayer& ServiceLayer::shared()
{
    // QPointer turns null when the object is destroyed, so a call after that builds a new layer
    // instead of returning a dangling reference.
    static QPointer<ServiceLayer> instance;
    if (!instance) {
        instance = new ServiceLayer;
        AppLifetime::releaseWithApp(instance);
    }
    return *instance;
}

ServiceLayer::ServiceLayer(QObject* parent)
    : QObject(parent)
{
}

const ServiceLayer::SessionConfiguration& ServiceLayer::configuration()
{
    static const SessionConfiguration config;
    return config;
}

HttpClient* ServiceLayer::makeSession(QObject* parent)
{
    auto* client = new HttpClient(parent);
    const SessionConfiguration& config = configuration();
    // Qt's manager has no separate memory cache; the disk cache carries the limit.
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Without a cache location the client is still returned, only with no disk cache set.
    if (!caches.isEmpty())
        client->setDiskCache(caches + QLatin1Char('/') + config.diskPath, config.diskCapacity);
    return client;
}

HttpClient& ServiceLayer::session()
{
    if (!sessionClient)
        sessionClient = makeSession(this);
    return *sessionClient;
}

HttpCall* ServiceLayer::send(const QByteArray& method, const QByteArray& encodedUrl,
    const HttpHeaders& headers, const QByteArray& body, QObject* context, ReplyHandler reply)
{
    const SessionConfiguration& config = configuration();
    // The configured time-out is in seconds and is passed on multiplied by 1000, so 10 becomes
    // 10000.
    HttpRequest request = HttpClient::prepare(
        encodedUrl, headers, config.timeoutSeconds * 1000, config.cachePolicy);
    const QUrl url = request.address();
    if (!isApiOrigin(url))
        request.saveToCache = false;
    // The callback can outlive this call, so it holds its own copies of method and url and takes
    // over the reply handler.
    return session().send(request, method, body, context,
        [method, url, reply = std::move(reply)](const HttpResponse& response) {
            DataReply data { method, url, std::nullopt };
            // A reply without a status leaves data.response empty, and handleResponse takes that
            // as being offline.
            if (response.hasStatus())
                data.response = response;
            if (reply)
                reply(data);
        });
}

HttpCall* ServiceLayer::requestJSON(const QByteArray& method, const QByteArray& encodedUrl,
    const HttpHeaders& headers, const QByteArray& body, QObject* context, Completion completion)
{
    return send(method, encodedUrl, headers, body, context,
        [completion = std::move(completion)](
            const DataReply& reply) { handleResponse(reply, reply.url, completion); });
}

bool ServiceLayer::isGetAll(const QUrl& url)
{
    QString path = url.path();
    // Trailing slashes would make the last section empty: "/Area/GetAll//" is cut to
    // "/Area/GetAll" and matches. The size test leaves a lone "/" as it is. The comparison is
    // case-sensitive, so "getall" does not match.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.section(QLatin1Char('/'), -1) == QStringLiteral("GetAll");
}

bool ServiceLayer::isApiOrigin(const QUrl& url)
{
    const QUrl api(NetHooks::origin());
    auto port = [](const QUrl& u) {
        return u.port(u.scheme() == QLatin1String("https") ? 443
                : u.scheme() == QLatin1String("http")      ? 80
                                                           : -1);
    };
    // An origin that is invalid or has no host matches nothing; without this test a URL with no
    // host could equal an empty origin.
    return api.isValid() && !api.host().isEmpty()
        && url.scheme().compare(api.scheme(), Qt::CaseInsensitive) == 0
        && url.host().compare(api.host(), Qt::CaseInsensitive) == 0 && port(url) == port(api);
}

void ServiceLayer::handleResponse(
    const DataReply& reply, const QUrl& url, const Completion& completion)
{
    auto complete = [&completion](const std::optional<QJsonValue>& json,
                        const std::optional<QString>& message, int status) {
        if (completion)
            completion(json, message, status);
    };

    if (!reply.response) {
        if (isGetAll(url)) {
            if (std::optional<QJsonValue> stored
                = CacheHelper::shared().load(reply.method, reply.url)) {
                // A stored copy is reported as 200 with no message, just like a live reply, so
                // completion cannot tell them apart.
                complete(stored, std::nullopt, 200);
                return;
            }
        }
        // No server sent this 500; it stands for having neither a response nor a stored copy.
        complete(std::nullopt, NetHooks::tr(offlineMessageKey), 500);
        return;
    }

    const HttpResponse& response = *reply.response;
    const QJsonValue json
        = ReplyHandling::parseJson(response.body).value_or(QJsonValue(QJsonValue::Null));
    if (response.status == 401 && isApiOrigin(url)) {
        NetHooks::runSessionTimeout();
        return;
    }
    // Only 200 itself is success. A 204, for instance, goes on to the last line and completes with
    // the server error message and status 204.
    if (response.status == 200) {
        if (isGetAll(url))
            CacheHelper::shared().save(reply.method, reply.url, json);
        complete(json, std::nullopt, 200);
        return;
    }
    // The parsed body goes along with the message, so the caller can still read what the server
    // said about the error.
    complete(json, serverErrorMessage, response.status);
}
