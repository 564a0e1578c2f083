/*
 * Serves a user's saved addresses and computes routes between two points. The address handlers
 * work on the shared address store and pass the caller's id with each call, so the store decides
 * whether an address id belongs to that user. The route handler needs no stored state: it parses
 * two points and lets DevGeography build the answer.
 */
#include "devserver/DevApi.h"
#include "devserver/DevGeography.h"
#include "devserver/DevRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace {
// Reads "LAT,LNG". "24.7,46.6" gives 24.7 and 46.6, while "24.7" and "1,2,3" fail because they do
// not split into exactly two parts.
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
    // Saved addresses: only the bearer user's own are listed, changed or deleted.
    api.add("GET", "getUserAddresses", [&api](DevCall& call) {
        QJsonArray list;
        for (const QJsonObject& address : api.devState().addresses.of(*call.userId))
            list.append(address);
        return DevApi::model(list);
    });
    api.add("GET", "deleteUserAddress", [&api](DevCall& call) {
        bool ok = false;
        const qint64 id = call.query.queryItemValue("Id").toLongLong(&ok);
        // An Id that is not a number skips the store and gets the same error as one the store does
        // not find for this user.
        const std::optional<QJsonObject> gone
            = ok ? api.devState().addresses.remove(*call.userId, id) : std::nullopt;
        if (!gone)
            return DevApi::error(400, 2, QStringLiteral("no data founded."));
        return DevApi::model(*gone);
    });
    api.add("POST", "addOrUpdateUserAddress", [&api](DevCall& call) {
        const QJsonObject& body = call.body;
        QJsonObject address;
        // Maps the request's lower-case keys to the stored names. Keys not in the table are
        // dropped, and a listed key that is absent stays absent instead of becoming null.
        const std::pair<const char*, const char*> keys[] = { { "description", "Description" },
            { "isEnabled", "IsEnabled" }, { "id", "Id" }, { "address", "Address" },
            { "title", "Title" }, { "latitude", "Latitude" }, { "longitude", "Longitude" } };
        for (const auto& [from, to] : keys) {
            if (body.contains(QLatin1String(from)))
                address.insert(QLatin1String(to), body.value(QLatin1String(from)));
        }
        // Nothing has been saved yet, so a refusal here only discards the local address object.
        if (!body.value("title").isString() || !body.value("latitude").isDouble()
            || !body.value("longitude").isDouble())
            return DevApi::error(400, 500, QStringLiteral("Title and coordinate are required."));
        const std::optional<QJsonObject> saved
            = api.devState().addresses.save(*call.userId, address);
        if (!saved)
            return DevApi::error(400, 2, QStringLiteral("no data founded."));
        return DevApi::model(*saved);
    });

    // The route addresses that trip records carry (FromToRoute, DriverToPassengerRoute):
    // "route?from=LAT,LNG&to=LAT,LNG", answered in the Directions shape.
    api.add("GET", "route", [](DevCall& call) {
        double fromLat, fromLng, toLat, toLng;
        // Full decoding matters because the comma may arrive as %2C; left encoded, the text would
        // not split and the point would be refused. A bad point is reported in the body's "status"
        // with HTTP 200, not through DevApi::error.
        if (!parsePoint(call.query.queryItemValue("from", QUrl::FullyDecoded), &fromLat, &fromLng)
            || !parsePoint(call.query.queryItemValue("to", QUrl::FullyDecoded), &toLat, &toLng))
            return DevReply { .status = 200,
                .body = QJsonDocument(
                    QJsonObject { { "status", "INVALID_REQUEST" }, { "routes", QJsonArray() } })
                            .toJson(QJsonDocument::Compact) };
        // Built as a plain DevReply so that the directions object is itself the whole body.
        return DevReply { .status = 200,
            .body = QJsonDocument(DevGeography::directions(fromLat, fromLng, toLat, toLng))
                        .toJson(QJsonDocument::Compact) };
    });
}
