#pragma once

#include "devserver/DevServer.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrlQuery>
#include <functional>
#include <optional>

// What a REST route handler gets to work with.
struct DevCall {
    const DevRequest& request;
    QUrlQuery query; // decoded
    QJsonObject body; // the JSON body when it is an object
    std::optional<int> userId; // the bearer token's user
    QString accessToken; // the bearer token itself
};

// The REST routes under "/api/": handlers with light state first, then fixture files.
class DevApi {
public:
    explicit DevApi(DevState& state);

    void setFixturesDir(const QString& dir) { fixtures = dir; }

    // The reply to route, which is the path below "/api/" exactly as sent.
    DevReply answer(const DevRequest& request, const QString& route);

    // Routes that sign a user in, and the metadata, are reachable without a bearer token.
    static bool isPublicRoute(const QString& route);
    // A fixture file below the fixtures folder ("Users/Login" or "Users/Login.wrong-password");
    // absent when the name is unsafe or the file is missing.
    std::optional<QByteArray> fixture(const QString& name) const;

    // Envelope replies.
    static DevReply model(const QJsonValue& model, int status = 200);
    static DevReply error(int status, int code, const QString& message);

    using Handler = std::function<DevReply(DevCall&)>;
    // A handler for route; a later one for the same route replaces it.
    void add(const QByteArray& method, const QString& route, Handler handler);
    // The handler now in place for route (empty when there is none), for a later area
    // that handles some of its calls and leaves the rest to it.
    Handler handler(const QString& route) const { return handlers.value(route).second; }
    DevState& devState() { return state; }

private:
    void addAccountRoutes();

    DevState& state;
    QString fixtures;
    QHash<QString, QPair<QByteArray, Handler>> handlers;
};
