#include "devserver/DevApi.h"
#include "devserver/DevGeography.h"
#include "devserver/DevRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace {
bool parsePoint(const QString& text, double* lat, double* lng)
{
    const QStringList parts = text.split(u',');
    bool ok1 = false;
    bool ok2 = false;
    if (parts.size() == 2) {
        *lat = parts[0].toDouble(&ok1);
        *lng = parts[1].toDouble(&ok2);
    }
    return ok1 && ok2 && std::isfinite(*lat) && std::isfinite(*lng);
}
} // namespace

void addMapsRoutes(DevApi& api)
{
    // The route addresses that trip records carry (FromToRoute, DriverToPassengerRoute):
    // "route?from=LAT,LNG&to=LAT,LNG", answered in the Directions shape.
    api.add("GET", "route", [](DevCall& call) {
        double fromLat, fromLng, toLat, toLng;
        if (!parsePoint(call.query.queryItemValue("from", QUrl::FullyDecoded), &fromLat, &fromLng)
            || !parsePoint(call.query.queryItemValue("to", QUrl::FullyDecoded), &toLat, &toLng))
            return DevReply { .status = 200,
                .body = QJsonDocument(
                    QJsonObject { { "status", "INVALID_REQUEST" }, { "routes", QJsonArray() } })
                            .toJson(QJsonDocument::Compact) };
        return DevReply { .status = 200,
            .body = QJsonDocument(DevGeography::directions(fromLat, fromLng, toLat, toLng))
                        .toJson(QJsonDocument::Compact) };
    });
}
