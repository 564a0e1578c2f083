#include "plugins/network/QtHttpSession.h"

#include "plugins/network/QtHttpRequest.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>

namespace {

static_assert(int(HttpError::none) == QNetworkReply::NoError);
static_assert(int(HttpError::connectionRefused) == QNetworkReply::ConnectionRefusedError);
static_assert(int(HttpError::remoteHostClosed) == QNetworkReply::RemoteHostClosedError);
static_assert(int(HttpError::hostNotFound) == QNetworkReply::HostNotFoundError);
static_assert(int(HttpError::timeout) == QNetworkReply::TimeoutError);
static_assert(int(HttpError::operationCanceled) == QNetworkReply::OperationCanceledError);
static_assert(int(HttpError::unknownNetwork) == QNetworkReply::UnknownNetworkError);

class Transfer : public HttpTransfer {
public:
    explicit Transfer(QNetworkReply* reply)
        : reply(reply)
    {
    }
    ~Transfer() override
    {
        if (!reply)
            return;
        reply->disconnect();
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
    void abort() override
    {
        if (reply && reply->isRunning())
            reply->abort();
    }

private:
    QPointer<QNetworkReply> reply;
};

HttpResponse responseOf(QNetworkReply* reply)
{
    HttpResponse response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.headers = reply->rawHeaderPairs();
    if (reply->isOpen())
        response.body = reply->readAll();
    response.error = static_cast<HttpError>(reply->error());
    response.errorString = reply->errorString();
    response.fromCache = reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
    return response;
}

} // namespace

// Qt's manager keeps the cookies replies set, in memory, for the session's life.
QtHttpSession::QtHttpSession()
    : manager(new QNetworkAccessManager)
{
    manager->setCache(nullptr);
}

QtHttpSession::~QtHttpSession()
{
    delete manager;
}

HttpTransfer* QtHttpSession::send(const HttpRequest& request, const QByteArray& method,
    const QByteArray& body, QIODevice* device, Done done)
{
    const QNetworkRequest built = QtHttpRequest::make(request);
    QNetworkReply* reply = nullptr;
    if (device) {
        reply = manager->sendCustomRequest(built, method, device);
        device->setParent(reply);
    } else if (body.isEmpty() && (method == "GET" || method == "DELETE" || method == "HEAD")) {
        reply = manager->sendCustomRequest(built, method);
    } else {
        reply = manager->sendCustomRequest(built, method, body);
    }
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        if (done)
            done(responseOf(reply));
    });
    return new Transfer(reply);
}

void QtHttpSession::setDiskCache(const QString& directory, qint64 maximumBytes)
{
    auto* cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(directory);
    cache->setMaximumCacheSize(maximumBytes);
    manager->setCache(cache);
}
