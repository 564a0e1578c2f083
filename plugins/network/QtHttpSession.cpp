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
static_assert(int(HttpError::replyTooLarge) == QNetworkReply::UnknownContentError);

const char* const tooLargeProperty = "tavroReplyTooLarge";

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

// Room left after a body: the JSON parsers read past its end in blocks, and with this
// room they read it where it lies instead of copying it.
constexpr qsizetype roomAfterBody = 64;

// The body in one piece with room after it. Read in one go, the reply's pieces are let
// go as they are copied, so that the body is not held twice.
QByteArray bodyOf(QNetworkReply* reply)
{
    const qint64 available = reply->bytesAvailable();
    if (available <= 0)
        return reply->readAll();
    QByteArray body;
    body.reserve(qsizetype(available) + roomAfterBody);
    body.resize(qsizetype(available));
    const qint64 read = reply->read(body.data(), available);
    body.resize(qsizetype(qMax<qint64>(read, 0)));
    // Anything that came after it was counted (there should be nothing).
    if (reply->bytesAvailable() > 0)
        body += reply->readAll();
    return body;
}

HttpResponse responseOf(QNetworkReply* reply)
{
    HttpResponse response;
    if (reply->property(tooLargeProperty).toBool()) {
        response.error = HttpError::replyTooLarge;
        response.errorString = QStringLiteral("The reply is larger than %1 bytes.")
                                   .arg(HttpSession::maximumReplyBytes);
        return response;
    }
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.headers = reply->rawHeaderPairs();
    if (reply->isOpen())
        response.body = bodyOf(reply);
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
    // Refused by its declared length once the headers are in, else as soon as more
    // than the limit has arrived: never the whole of an oversized body in memory.
    const auto refuse = [reply] {
        reply->setProperty(tooLargeProperty, true);
        if (reply->isRunning())
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, refuse] {
        bool known = false;
        const qint64 length
            = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > HttpSession::maximumReplyBytes)
            refuse();
    });
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply, [reply, refuse](qint64 received, qint64) {
            if (received > HttpSession::maximumReplyBytes)
                refuse();
        });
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
