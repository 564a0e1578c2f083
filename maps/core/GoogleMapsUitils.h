#pragma once

#include "maps/core/Legs.h"
#include "net/ApiManager.h"
#include "platform/Location.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <optional>

class QObject;

// Driving routes for the map screens, from the Directions service or from a route
// address that the marketplace hands out in a trip record. Callbacks run on the main
// thread while context (when given) lives.
class GoogleMapsUitils {
public:
    using Success = ApiManager::DirectionsSuccess;
    using Failure = std::function<void(const std::optional<QString>& message)>;

    // Routes two points that are at least the server's minimum distance apart
    // (0 without metadata); closer ones fail at once with "min_distance_error" and
    // nothing is sent. A missing point: nothing at all.
    static void getRouteIfFarEnough(const std::optional<Location>& origin,
        const std::optional<Location>& destination, Success success, Failure failure,
        QObject* context = nullptr);

    // GETs a Directions-shaped route from an http(s) address; the request key goes
    // only to the API origin. No usable route fails with an empty message, a body
    // that is no JSON object with none; a missing or malformed address calls nothing.
    static void getDistanceTime(const std::optional<QString>& address, Success success,
        Failure failure, QObject* context = nullptr);

    // The first leg of the first route of a Directions reply, with that route's
    // encoded overview path; nothing when the reply holds no route with a leg.
    struct Route {
        Legs leg;
        std::optional<QString> encodedPath;
    };
    static std::optional<Route> firstRoute(const QJsonValue& reply);
    // A text that parses as an absolute http or https address with a host.
    static bool isWebAddress(const QByteArray& address);
};
