// ApiManager's Directions request: it lives here, beside the Directions records,
// because net/ cannot name them.
#include "maps/core/DistanceTime.h"
#include "maps/core/GoogleMapsUitils.h"
#include "net/ApiManager.h"
#include "net/NetHooks.h"
#include "net/ServiceLayer.h"
#include "net/UrlConstantForGenericNetwork.h"
#include "platform/AppConfig.h"
#include "platform/Dispatch.h"

#include <QPointer>

void ApiManager::getDirections(double originLatitude, double originLongitude,
    double destinationLatitude, double destinationLongitude, DirectionsFailure failure,
    DirectionsSuccess success, QObject* context)
{
    const bool guarded = context != nullptr;
    QPointer<QObject> owner(context);
    auto fail = [failure, guarded, owner](const QString& message) {
        Dispatch::main([failure, guarded, owner, message] {
            if ((!guarded || owner) && failure)
                failure(message);
        });
    };
    const std::optional<QString> key = AppConfig::current().value(AppConfig::mapsKey);
    const std::optional<QString> base = AppConfig::current().value(AppConfig::directionsUrl);
    if (!key || !base) {
        fail(QStringLiteral("error"));
        return;
    }
    using U = UrlConstantForGenericNetwork;
    const QString text = *base + QStringLiteral("/maps/api/directions/json?origin=")
        + U::decimalText(originLatitude) + u',' + U::decimalText(originLongitude)
        + QStringLiteral("&destination=") + U::decimalText(destinationLatitude) + u','
        + U::decimalText(destinationLongitude) + QStringLiteral("&key=") + *key;
    const QByteArray address = text.toUtf8();
    if (!GoogleMapsUitils::isWebAddress(address)) {
        fail(QStringLiteral("error"));
        return;
    }
    QObject* receiver = guarded ? context : &ServiceLayer::shared();
    ServiceLayer::shared().requestJSON("GET", address, { { "Accept", "application/json" } }, {},
        receiver,
        [failure, success](
            const std::optional<QJsonValue>& json, const std::optional<QString>& message, int) {
            if (message) {
                if (failure)
                    failure(NetHooks::tr(QStringLiteral("server_error")));
                return;
            }
            const std::optional<GoogleMapsUitils::Route> route
                = json ? GoogleMapsUitils::firstRoute(*json) : std::nullopt;
            if (!route) {
                if (failure)
                    failure(NetHooks::tr(QStringLiteral("no_route_found")));
                return;
            }
            if (success)
                success(route->leg, route->encodedPath);
        });
}
