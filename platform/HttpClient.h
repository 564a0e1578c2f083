#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <functional>

class QNetworkAccessManager;
class QIODevice;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpResponse {
    int status = 0; // 0 when no HTTP reply arrived
    HttpHeaders headers;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    bool fromCache = false;

    bool hasStatus() const { return status > 0; }
    QByteArray header(const QByteArray& name) const;
};

// The app's one HTTP client over a shared QNetworkAccessManager. A request is sent
// exactly as prepared (URL encoding, header order, timeout and cache mode stay as
// set); the answer comes back on the main thread while the context object lives.
class HttpClient : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();
    explicit HttpClient(QObject* parent = nullptr);

    QNetworkAccessManager* manager() const { return nam; }

    // Sends request with the given verb and body. The reply is aborted when context
    // is destroyed and completion is then never called. Returns the reply so that a
    // caller can abort it.
    QNetworkReply* send(const QNetworkRequest& request, const QByteArray& method,
        const QByteArray& body, QObject* context, Completion completion);
    // Same, streaming the body from device (which the reply then owns).
    QNetworkReply* send(const QNetworkRequest& request, const QByteArray& method, QIODevice* body,
        QObject* context, Completion completion);

    // Builds a request for an already percent-encoded URL so that Qt keeps it byte for byte.
    static QNetworkRequest prepare(const QByteArray& encodedUrl, const HttpHeaders& headers,
        int timeoutMs, QNetworkRequest::CacheLoadControl cache = QNetworkRequest::AlwaysNetwork);

private:
    QNetworkReply* track(QNetworkReply* reply, QObject* context, Completion completion);
    QNetworkAccessManager* nam;
};
