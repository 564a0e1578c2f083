#pragma once

#include "devserver/DevServer.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>

// A list route of the local server as one of its users reads it over HTTP: the
// "model" of the reply (empty when it is not a list).
inline QJsonArray serverList(DevServer& server, int user, const QByteArray& method,
    const QString& route, const QJsonObject& body = {})
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(server.origin() + QStringLiteral("/api/") + route));
    request.setRawHeader(
        "Authorization", "Bearer " + server.state().accounts.issueToken(user).toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = network.sendCustomRequest(
        request, method, body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson());
    EXPECT_TRUE(waitFor([reply] { return reply->isFinished(); }));
    const QJsonValue model = QJsonDocument::fromJson(reply->readAll()).object().value("model");
    delete reply;
    return model.toArray();
}

// The row of the list whose idKey is id, or an empty object.
inline QJsonObject rowWith(const QJsonArray& rows, const QString& idKey, qint64 id)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
        [&](const QJsonValue& row) { return row.toObject().value(idKey).toInteger() == id; });
    return found == rows.end() ? QJsonObject() : found->toObject();
}
