#include "platform/HttpClient.h"

#include "platform/AppLifetime.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

QByteArray HttpResponse::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

HttpClient& HttpClient::shared()
{
    static QPointer<HttpClient> client;
    if (!client) {
        client = new HttpClient;
        AppLifetime::releaseWithApp(client);
    }
    return *client;
}

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
    , nam(new QNetworkAccessManager(this))
{
    // Replies are cached only where a caller installs a cache; no disk cache here.
    nam->setCache(nullptr);
}

QNetworkRequest HttpClient::prepare(const QByteArray& encodedUrl, const HttpHeaders& headers,
    int timeoutMs, QNetworkRequest::CacheLoadControl cache)
{
    QNetworkRequest request(QUrl::fromEncoded(encodedUrl, QUrl::StrictMode));
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, cache);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

QNetworkReply* HttpClient::send(const QNetworkRequest& request, const QByteArray& method,
    const QByteArray& body, QObject* context, Completion completion)
{
    QNetworkReply* reply = nullptr;
    if (body.isEmpty() && (method == "GET" || method == "DELETE" || method == "HEAD"))
        reply = nam->sendCustomRequest(request, method);
    else
        reply = nam->sendCustomRequest(request, method, body);
    return track(reply, context, std::move(completion));
}

QNetworkReply* HttpClient::send(const QNetworkRequest& request, const QByteArray& method,
    QIODevice* body, QObject* context, Completion completion)
{
    QNetworkReply* reply = nam->sendCustomRequest(request, method, body);
    if (body)
        body->setParent(reply);
    return track(reply, context, std::move(completion));
}

QNetworkReply* HttpClient::track(QNetworkReply* reply, QObject* context, Completion completion)
{
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    if (context) {
        connect(context, &QObject::destroyed, reply, [reply] {
            reply->disconnect();
            reply->abort();
            reply->deleteLater();
        });
    }
    connect(reply, &QNetworkReply::finished, this, [reply, guard, hasContext, completion] {
        reply->deleteLater();
        if (hasContext && guard.isNull())
            return;
        HttpResponse response;
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.headers = reply->rawHeaderPairs();
        if (reply->isOpen())
            response.body = reply->readAll();
        response.error = reply->error();
        response.errorString = reply->errorString();
        response.fromCache = reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
        if (completion)
            completion(response);
    });
    return reply;
}
