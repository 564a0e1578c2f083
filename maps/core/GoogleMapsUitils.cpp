/*
 * Fetches a driving route in one of two ways and hands the caller a leg with an encoded path.
 * getRouteIfFarEnough() checks the distance between two points and then asks ApiManager on a later
 * main loop turn. getDistanceTime() checks an address, GETs it through ServiceLayer and reduces
 * the reply with firstRoute(). Either callback may be empty.
 */
#include "maps/core/GoogleMapsUitils.h"

#include "app/core/AppConstants.h"
#include "maps/core/DistanceTime.h"
#include "net/NetHooks.h"
#include "net/ServiceLayer.h"
#include "platform/Dispatch.h"

#include <QPointer>
#include <QUrl>
#include <cmath>

std::optional<GoogleMapsUitils::Route> GoogleMapsUitils::firstRoute(const QJsonValue& reply)
{
    if (!reply.isObject())
        return std::nullopt;
    const DistanceTime record = DistanceTime::map(reply);
    if (!record.routes || record.routes->isEmpty())
        return std::nullopt;
    const Routes& route = record.routes->constFirst();
    if (!route.legs || route.legs->isEmpty())
        return std::nullopt;
    // Only the path may be absent: a route with a leg but no overview polyline still counts, with
    // encodedPath left empty.
    Route result { route.legs->constFirst(), std::nullopt };
    if (route.overviewPolyline)
        result.encodedPath = route.overviewPolyline->points;
    return result;
}

bool GoogleMapsUitils::isWebAddress(const QByteArray& address)
{
    // A relative text such as "/route/1" parses, but fails below on its empty scheme.
    const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

void GoogleMapsUitils::getRouteIfFarEnough(const std::optional<Location>& origin,
    const std::optional<Location>& destination, Success success, Failure failure, QObject* context)
{
    if (!origin || !destination)
        return;
    const double distance = origin->distance(*destination);
    double threshold = 0;
    if (const std::optional<MetaDataModel>& meta = AppConstants::shared().appMetaData)
        threshold = meta->minDistanceBetweenTwoPoints.value_or(0);
    // The negated comparison also turns away a distance that is not a number. With a threshold of
    // 100, a distance of 80 fails and exactly 100 goes on.
    if (!(distance >= threshold)) {
        if (failure)
            failure(NetHooks::tr(QStringLiteral("min_distance_error")));
        return;
    }
    // Copied out because the arguments are references, which may be gone when the lambda runs.
    const QGeoCoordinate from = origin->coordinate;
    const QGeoCoordinate to = destination->coordinate;
    // The QPointer is null both for no context and for a destroyed one. This flag tells them
    // apart, so a call made without a context still goes out.
    const bool guarded = context != nullptr;
    QPointer<QObject> owner(context);
    // The request starts on a later turn of the main loop, where the network lives.
    Dispatch::main([from, to, success, failure, guarded, owner] {
        if (guarded && !owner)
            return;
        ApiManager::shared().getDirections(
            from.latitude(), from.longitude(), to.latitude(), to.longitude(),
            [failure](const QString& message) {
                if (failure)
                    failure(message);
            },
            success, owner);
    });
}

void GoogleMapsUitils::getDistanceTime(
    const std::optional<QString>& address, Success success, Failure failure, QObject* context)
{
    if (!address)
        return;
    // Strict parsing makes a malformed text an invalid URL, which encodes to nothing and so fails
    // the next test.
    const QByteArray encoded = QUrl(*address, QUrl::StrictMode).toEncoded();
    if (!isWebAddress(encoded))
        return;
    HttpHeaders headers { { "Accept", "application/json" } };
    if (ServiceLayer::isApiOrigin(QUrl::fromEncoded(encoded)))
        headers.append({ "tavro-key", NetHooks::requestKey().toUtf8() });
    // Without a context the shared service layer stands in as the owner of the request.
    QObject* owner = context ? context : &ServiceLayer::shared();
    ServiceLayer::shared().requestJSON("GET", encoded, headers, {}, owner,
        [success, failure](
            const std::optional<QJsonValue>& json, const std::optional<QString>& message, int) {
            // The message that came with the failure is replaced by the localized "server_error"
            // text.
            if (message) {
                if (failure)
                    failure(NetHooks::tr(QStringLiteral("server_error")));
                return;
            }
            if (!json || !json->isObject()) {
                if (failure)
                    failure(std::nullopt);
                return;
            }
            if (const std::optional<Route> route = firstRoute(*json)) {
                if (success)
                    success(route->leg, route->encodedPath);
            } else if (failure) {
                failure(QString());
            }
        });
}
