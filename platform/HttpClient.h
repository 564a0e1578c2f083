#pragma once

#include "platform/HttpCall.h"
#include "platform/HttpRequest.h"
#include "platform/HttpResponse.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class HttpSession;
class QIODevice;

// The app's one HTTP client. A request is sent exactly as prepared (URL encoding,
// header order, timeout and cache settings stay as set); the answer comes back on the
// main thread while the context object lives. Cookies that replies set go with later
// requests of the same client. The network machinery is the network
// plugin's, set up on the first request; without the plugin every request fails.
class HttpClient : public QObject {
    Q_OBJECT
public:
    using Completion = HttpCall::Completion;

    static HttpClient& shared();
    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    // Replies are cached in directory (up to maximumBytes) from the first request on;
    // no disk cache otherwise.
    void setDiskCache(const QString& directory, qint64 maximumBytes);

    // Sends request with the given verb and body. The exchange is aborted when context
    // is destroyed and completion is then never called. Returns the exchange so that a
    // caller can abort it.
    HttpCall* send(const HttpRequest& request, const QByteArray& method, const QByteArray& body,
        QObject* context, Completion completion);
    // Same, streaming the body from device (which the exchange then owns).
    HttpCall* send(const HttpRequest& request, const QByteArray& method, QIODevice* body,
        QObject* context, Completion completion);

    // A request for an already percent-encoded URL, redirects returned as they are.
    static HttpRequest prepare(const QByteArray& encodedUrl, const HttpHeaders& headers,
        int timeoutMs, HttpRequest::CacheLoad cache = HttpRequest::CacheLoad::alwaysNetwork);

private:
    HttpCall* start(const HttpRequest& request, const QByteArray& method, const QByteArray& body,
        QIODevice* device, QObject* context, Completion completion);
    HttpSession* ensureSession();

    std::unique_ptr<HttpSession> session;
    QString cacheDirectory;
    qint64 cacheBytes = 0;
};
