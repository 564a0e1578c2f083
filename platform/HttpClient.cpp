/*
 * Sends requests over one session, made on first use, and gives back an HttpCall for the exchange.
 * Both send overloads meet in start, which creates the call, passes the request to the session and
 * routes the answer back into the call. Cache settings are remembered, so they reach the session
 * whether set before or after it is made.
 */
#include "platform/HttpClient.h"

#include "platform/AppLifetime.h"
#include "platform/LoopbackAddress.h"
#include "platform/NetworkActivity.h"
#include "platform/NetworkBackend.h"

#include <QIODevice>
#include <QPointer>
#include <QTimer>

HttpClient& HttpClient::shared()
{
    // Reads null once the client has been deleted, and the next caller then gets a new one instead
    // of a dangling pointer.
    static QPointer<HttpClient> client;
    if (!client) {
        client = new HttpClient;
        AppLifetime::releaseWithApp(client);
    }
    return *client;
}

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
{
}

HttpClient::~HttpClient()
{
    // The exchanges still running go before the session they run on.
    qDeleteAll(findChildren<HttpCall*>(Qt::FindDirectChildrenOnly));
}

void HttpClient::setDiskCache(const QString& directory, qint64 maximumBytes)
{
    cacheDirectory = directory;
    cacheBytes = maximumBytes;
    if (session)
        session->setDiskCache(directory, maximumBytes);
}

HttpSession* HttpClient::ensureSession()
{
    if (!session) {
        // Having no backend is not remembered as a failure, so the next request tries again.
        if (NetworkBackend* backend = NetworkBackend::shared()) {
            session.reset(backend->makeHttpSession());
            if (session && !cacheDirectory.isEmpty())
                session->setDiskCache(cacheDirectory, cacheBytes);
        }
    }
    return session.get();
}

HttpRequest HttpClient::prepare(const QByteArray& encodedUrl, const HttpHeaders& headers,
    int timeoutMs, HttpRequest::CacheLoad cache)
{
    HttpRequest request;
    request.url = encodedUrl;
    request.headers = headers;
    request.timeoutMs = timeoutMs;
    request.cacheLoad = cache;
    request.redirects = HttpRequest::Redirects::manual;
    return request;
}

HttpCall* HttpClient::send(const HttpRequest& request, const QByteArray& method,
    const QByteArray& body, QObject* context, Completion completion)
{
    return start(request, method, body, nullptr, context, std::move(completion));
}

HttpCall* HttpClient::send(const HttpRequest& request, const QByteArray& method, QIODevice* body,
    QObject* context, Completion completion)
{
    return start(request, method, QByteArray(), body, context, std::move(completion));
}

HttpCall* HttpClient::start(const HttpRequest& request, const QByteArray& method,
    const QByteArray& body, QIODevice* device, QObject* context, Completion completion)
{
    // As a child of the client the call is found by the destructor if it is still running then.
    auto* call = new HttpCall(this, context, std::move(completion));
    // Calls to other hosts leave the in-flight count at once, so exchangesInFlight covers loopback
    // exchanges only.
    if (!LoopbackAddress::isLoopbackHost(request.address().host()))
        NetworkActivity::holdOpen(call);
    HttpSession* transport = ensureSession();
    if (!transport) {
        // No session takes the body device on this path, so it is freed here and the caller must
        // not use it afterwards. For a byte-array body it is null, and the delete does nothing.
        delete device;
        // Answered later, as a reply would be, so that callers see one order of events.
        QTimer::singleShot(0, call, [call] {
            HttpResponse response;
            response.error = HttpError::unknownNetwork;
            response.errorString = QStringLiteral("The network is not available.");
            call->finish(response);
        });
        return call;
    }
    // The call can be deleted first, for instance along with its context; an answer arriving after
    // that is dropped.
    QPointer<HttpCall> guard(call);
    call->start(transport->send(request, method, body, device, [guard](const HttpResponse& r) {
        if (guard)
            guard->finish(r);
    }));
    return call;
}
