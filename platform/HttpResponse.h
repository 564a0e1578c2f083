#pragma once

#include "platform/HttpRequest.h"

#include <QByteArray>
#include <QString>

// QNetworkReply::NetworkError by value; the codes not named here pass through as they are.
enum class HttpError : int {
    none = 0,
    connectionRefused = 1,
    remoteHostClosed = 2,
    hostNotFound = 3,
    timeout = 4,
    operationCanceled = 5,
    replyTooLarge = 299, // QNetworkReply::UnknownContentError: refused by its size
    unknownNetwork = 99,
};

struct HttpResponse {
    int status = 0; // 0 when no HTTP reply arrived
    HttpHeaders headers;
    QByteArray body;
    HttpError error = HttpError::none;
    QString errorString;
    bool fromCache = false;

    bool hasStatus() const { return status > 0; }
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
};
