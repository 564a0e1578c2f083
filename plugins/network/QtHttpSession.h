/*
 * Declares a session whose requests share one manager, and with it cookies and cache.
 */
#pragma once

#include "platform/NetworkBackend.h"

class QNetworkAccessManager;

// HttpSession on a QNetworkAccessManager of its own.
class QtHttpSession : public HttpSession {
public:
    QtHttpSession();
    ~QtHttpSession() override;

    HttpTransfer* send(const HttpRequest& request, const QByteArray& method, const QByteArray& body,
        QIODevice* device, Done done) override;
    void setDiskCache(const QString& directory, qint64 maximumBytes) override;

private:
    // Owned: made in the constructor, deleted in the destructor.
    QNetworkAccessManager* manager;
};
