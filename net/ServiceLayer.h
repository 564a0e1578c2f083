#pragma once

#include "net/DataReply.h"
#include "platform/HttpClient.h"

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// The second, simpler way to the network for raw JSON calls (the map utilities):
// its own session with a short time-out, and a reply handler that keeps copies of
// "GetAll" replies for use without a network.
class ServiceLayer : public QObject {
    Q_OBJECT
public:
    struct SessionConfiguration {
        int timeoutSeconds = 10;
        qint64 diskCapacity = 104857600; // 100 MiB
        QString diskPath = QStringLiteral("myCachePath");
        // The cache is kept, but no request ever reads it.
        HttpRequest::CacheLoad cachePolicy = HttpRequest::CacheLoad::alwaysNetwork;
    };

    // json: the parsed body (the JSON null value when it does not parse), absent only
    // offline without a stored copy; message: absent on success.
    using Completion = std::function<void(const std::optional<QJsonValue>& json,
        const std::optional<QString>& message, int statusCode)>;
    using ReplyHandler = std::function<void(const DataReply& reply)>;

    static inline const QString serverErrorMessage
        = QStringLiteral("Internal server error, please try again later");
    static inline const QString offlineMessageKey
        = QStringLiteral("Check your internet connection, please try again later.");

    static ServiceLayer& shared();
    explicit ServiceLayer(QObject* parent = nullptr);

    // Built on first use by makeSession, then kept for the run.
    HttpClient& session();
    static const SessionConfiguration& configuration();
    // A client with the configuration above: its own manager and a disk cache at
    // diskPath in the app's cache folder.
    static HttpClient* makeSession(QObject* parent);

    // Sends through the session with its time-out and cache policy; reply is called
    // on the main thread while context lives. encodedUrl is used byte for byte.
    // Replies of outside services (their URLs carry keys and positions) are never
    // written to the disk cache.
    HttpCall* send(const QByteArray& method, const QByteArray& encodedUrl,
        const HttpHeaders& headers, const QByteArray& body, QObject* context, ReplyHandler reply);
    // send followed by handleResponse.
    HttpCall* requestJSON(const QByteArray& method, const QByteArray& encodedUrl,
        const HttpHeaders& headers, const QByteArray& body, QObject* context,
        Completion completion);

    // The raw reply handler: a 401 from the API origin ends the session and never
    // calls completion (a 401 from an outside service is an error status like any
    // other); otherwise completion runs at most once, synchronously.
    static void handleResponse(
        const DataReply& reply, const QUrl& url, const Completion& completion);
    // The URL's last path component is exactly "GetAll" (the query does not count).
    static bool isGetAll(const QUrl& url);
    // Same scheme, host and port as the API origin.
    static bool isApiOrigin(const QUrl& url);

private:
    HttpClient* sessionClient = nullptr;
};
