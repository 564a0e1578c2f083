#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPair>
#include <QString>
#include <QWebSocket>

// What an HTTP exchange with the devserver gave.
struct HttpResult {
    bool finished = false;
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QJsonObject json() const;
    // A value inside the JSON body by a dotted path, e.g. "model.Token.0.access_token".
    QJsonValue at(const QString& path) const;
};

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// Sends one request through QNetworkAccessManager and waits for its reply.
HttpResult httpRequest(const QByteArray& method, const QString& url, const HeaderList& headers = {},
    const QByteArray& body = {}, int timeoutMs = 5000);

// Writes raw bytes to the port and returns everything read until the server closes.
QByteArray rawHttp(quint16 port, const QByteArray& request, int timeoutMs = 5000);

// A hand-driven hub client: negotiate, WebSocket, records split on 0x1E.
class HubTestClient : public QObject {
    Q_OBJECT
public:
    explicit HubTestClient(QString origin, QObject* parent = nullptr);

    // Negotiates and opens the socket; false when either fails.
    bool connectSocket(const QByteArray& authorization = "Bearer test-token");
    // connectSocket, then the JSON handshake and its empty reply.
    bool connectAndHandshake();
    void sendText(const QByteArray& text);
    // Waits for the next complete record (without its separator).
    std::optional<QByteArray> nextRecord(int timeoutMs = 5000);
    std::optional<QJsonObject> nextMessage(int timeoutMs = 5000);
    bool waitForDisconnect(int timeoutMs = 5000);

    QJsonObject negotiation;
    QWebSocket socket;
    QList<QByteArray> frames; // text frames as received
    QList<QByteArray> records;
    bool disconnected = false;

private:
    QString origin;
    QByteArray buffer;
};
