#include "maps/core/ReverseGeocoding.h"

#include "maps/core/GoogleMapsUitils.h"
#include "net/ServiceLayer.h"
#include "net/UrlConstantForGenericNetwork.h"
#include "platform/AppConfig.h"
#include "platform/Dispatch.h"
#include "platform/Geocoder.h"

#include <QPointer>

std::optional<QByteArray> mapBoxReverseGeocodingAddress(double latitude, double longitude)
{
    const std::optional<QString> key = AppConfig::current().value(AppConfig::mapboxKey);
    const std::optional<QString> base = AppConfig::current().value(AppConfig::mapboxUrl);
    if (!key || !base)
        return std::nullopt;
    using U = UrlConstantForGenericNetwork;
    const QByteArray address = (*base + QStringLiteral("/geocoding/v5/mapbox.places/")
        + U::decimalText(longitude) + u',' + U::decimalText(latitude)
        + QStringLiteral(".json?access_token=") + *key + QStringLiteral("&language=ar&limit=1"))
                                   .toUtf8();
    if (!GoogleMapsUitils::isWebAddress(address))
        return std::nullopt;
    return address;
}

void reverseGeocodeWithMapBox(double latitude, double longitude,
    std::function<void(const std::optional<MapBoxModel>& reply)> completion, QObject* context)
{
    const bool guarded = context != nullptr;
    QPointer<QObject> owner(context);
    auto deliver = [completion, guarded, owner](const std::optional<MapBoxModel>& reply) {
        Dispatch::main([completion, guarded, owner, reply] {
            if ((!guarded || owner) && completion)
                completion(reply);
        });
    };
    const std::optional<QByteArray> address = mapBoxReverseGeocodingAddress(latitude, longitude);
    if (!address) {
        deliver(std::nullopt);
        return;
    }
    QObject* receiver = guarded ? context : &ServiceLayer::shared();
    ServiceLayer::shared().requestJSON("GET", *address, { { "Accept", "application/json" } }, {},
        receiver,
        [deliver](
            const std::optional<QJsonValue>& json, const std::optional<QString>& message, int) {
            if (message || !json || !json->isObject()) {
                deliver(std::nullopt);
                return;
            }
            deliver(MapBoxModel::map(*json));
        });
}

void reverseGeocodeWithMapBox(double latitude, double longitude,
    std::function<void(const std::optional<QString>& caption)> completion, QObject* context)
{
    reverseGeocodeWithMapBox(latitude, longitude,
        std::function<void(const std::optional<MapBoxModel>&)>(
            [completion](const std::optional<MapBoxModel>& reply) {
                if (completion)
                    completion(reply ? reply->caption() : std::nullopt);
            }),
        context);
}

QString formattedAddress(const Placemark& placemark)
{
    const QVariant lines
        = placemark.addressDictionary.value(QStringLiteral("FormattedAddressLines"));
    if (lines.typeId() != QMetaType::QVariantList)
        return {};
    QStringList parts;
    for (const QVariant& line : lines.toList()) {
        if (line.typeId() != QMetaType::QString)
            return {};
        parts.append(line.toString());
    }
    return parts.join(QStringLiteral(", "));
}

void reverseGeocodeAddress(Geocoder& geocoder, const Location& location, const QString& locale,
    std::function<void(const std::optional<QString>&, const std::optional<Placemark>&)> completion)
{
    geocoder.reverseGeocodeLocation(location, locale,
        [completion](const QList<Placemark>& placemarks, const std::optional<QString>&) {
            if (!completion)
                return;
            if (placemarks.isEmpty()) {
                completion(std::nullopt, std::nullopt);
                return;
            }
            const Placemark& first = placemarks.constFirst();
            completion(formattedAddress(first), first);
        });
}
