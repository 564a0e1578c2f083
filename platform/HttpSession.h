#pragma once

#include "platform/HttpRequest.h"
#include "platform/HttpResponse.h"

#include <QByteArray>
#include <QString>
#include <functional>

class HttpTransfer;
class QIODevice;

// The HTTP machinery of one client: its connections, and a disk cache once given one.
class HttpSession {
public:
    using Done = std::function<void(const HttpResponse&)>;
    // A reply body larger than this is refused before it is read into memory: it
    // answers as HttpError::replyTooLarge without a status. The largest real reply
    // (the metadata) is about 150 KB.
    static constexpr qint64 maximumReplyBytes = 8 * 1024 * 1024;
    virtual ~HttpSession() = default;
    // Sends request with method and body, or with the body read from device when it is
    // not null (the transfer then owns the device). done runs once, on this thread and
    // never before send() has returned.
    virtual HttpTransfer* send(const HttpRequest& request, const QByteArray& method,
        const QByteArray& body, QIODevice* device, Done done)
        = 0;
    // Replies are kept in directory up to maximumBytes (a request's cache settings decide
    // what is read from it and written to it).
    virtual void setDiskCache(const QString& directory, qint64 maximumBytes) = 0;
};
