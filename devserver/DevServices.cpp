#include "devserver/DevServices.h"

#include "devserver/DevApi.h"
#include "devserver/DevGeography.h"
#include "devserver/DevPaymentService.h"
#include "devserver/DevPlannerService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>
#include <cmath>

namespace {

// Both slashes matter: answer() cuts off exactly this many characters, so the names it compares
// have no leading slash.
const QString servicesPrefix = QStringLiteral("/__services/");

DevReply jsonReply(int status, const QJsonObject& body)
{
    return DevReply { .status = status,
        .body = QJsonDocument(body).toJson(QJsonDocument::Compact) };
}

// "LAT,LNG" (or "LNG,LAT" with swapped) as two finite numbers.
bool parsePair(const QString& text, double* first, double* second)
{
    // "24.7,46.6" gives 24.7 and 46.6; one part or three parts fail before either output is
    // written, so callers must not read them after false.
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return false;
    bool ok1 = false;
    bool ok2 = false;
    *first = parts[0].toDouble(&ok1);
    *second = parts[1].toDouble(&ok2);
    return ok1 && ok2 && std::isfinite(*first) && std::isfinite(*second);
}

// The computed stand-ins: routes on a street grid and names from the sample districts.
std::optional<DevReply> mapServiceReply(const QString& name, const QByteArray& rawQuery)
{
    const QUrlQuery query(QString::fromUtf8(rawQuery));
    // Full decoding turns "%2C" into a comma before parsePair() splits on it. An absent key reads
    // as an empty string, which the checks below treat as missing.
    auto item = [&query](const char* key) {
        return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    };
    if (name == QLatin1String("directions/maps/api/directions/json")) {
        // Any non-empty key passes. This refusal and the one for bad coordinates travel in a 200
        // reply, so a client has to read "status" in the body.
        if (item("key").isEmpty())
            return jsonReply(200,
                { { "status", "REQUEST_DENIED" }, { "routes", QJsonArray() },
                    { "error_message", "You must use an API key." } });
        double fromLat, fromLng, toLat, toLng;
        if (!parsePair(item("origin"), &fromLat, &fromLng)
            || !parsePair(item("destination"), &toLat, &toLng))
            return jsonReply(200, { { "status", "INVALID_REQUEST" }, { "routes", QJsonArray() } });
        return jsonReply(200, DevGeography::directions(fromLat, fromLng, toLat, toLng));
    }
    static const QString mapbox = QStringLiteral("mapbox/geocoding/v5/mapbox.places/");
    if (name.startsWith(mapbox) && name.endsWith(QLatin1String(".json"))) {
        if (item("access_token").isEmpty())
            return jsonReply(401, { { "message", "Not Authorized - No Token" } });
        double lng, lat;
        // The coordinates sit in the path, longitude first: "46.67,24.71.json" after the prefix
        // loses its five-character ending and gives lng 46.67, lat 24.71. The prefix ends in a
        // slash, so it can't overlap ".json" and there are always five characters to chop.
        if (!parsePair(name.mid(mapbox.size()).chopped(5), &lng, &lat))
            return jsonReply(422, { { "message", "Query too long" } });
        return jsonReply(200, DevGeography::mapboxReverse(lat, lng));
    }
    if (name == QLatin1String("geocoding/reverse")) {
        bool okLat = false;
        bool okLng = false;
        const double lat = item("lat").toDouble(&okLat);
        const double lng = item("lng").toDouble(&okLng);
        if (!okLat || !okLng)
            return jsonReply(400, { { "error", "lat and lng are required" } });
        return jsonReply(200, DevGeography::placemarks(lat, lng, item("locale")));
    }
    if (name == QLatin1String("places/autocomplete")) {
        const QString input = item("input").trimmed();
        QJsonArray predictions;
        for (const DevDistrict& d : DevGeography::districts()) {
            // Every string contains the empty string, so without the first test a blank input
            // would list all districts; instead it gets "OK" with no predictions.
            if (input.isEmpty()
                || !(d.name.contains(input, Qt::CaseInsensitive) || d.nameAr.contains(input)
                    || d.city.contains(input, Qt::CaseInsensitive) || d.cityAr.contains(input)))
                continue;
            // The answer's language follows the field that matched, not a locale parameter: a hit
            // on an Arabic name or city gives Arabic texts, anything else English.
            const bool arabic = d.nameAr.contains(input) || d.cityAr.contains(input);
            const QString main = arabic ? d.nameAr : d.name;
            const QString secondary
                = arabic ? QString(d.cityAr + "، السعودية") : QString(d.city + ", Saudi Arabia");
            predictions.append(QJsonObject { { "description", QString(main + ", " + secondary) },
                { "place_id", QStringLiteral("district-%1").arg(d.id) },
                { "structured_formatting",
                    QJsonObject { { "main_text", main }, { "secondary_text", secondary } } } });
        }
        return jsonReply(200, { { "status", "OK" }, { "predictions", predictions } });
    }
    if (name == QLatin1String("places/details")) {
        const QString id = item("place_id");
        // The id is the "district-N" that autocomplete hands out, so both places must build it the
        // same way.
        for (const DevDistrict& d : DevGeography::districts()) {
            if (id != QStringLiteral("district-%1").arg(d.id))
                continue;
            const QJsonObject location { { "lat", d.latitude }, { "lng", d.longitude } };
            // The box reaches 0.01 degrees each way from the centre: latitude 24.70 gives 24.69 to
            // 24.71.
            const QJsonObject viewport {
                { "northeast",
                    QJsonObject { { "lat", d.latitude + 0.01 }, { "lng", d.longitude + 0.01 } } },
                { "southwest",
                    QJsonObject { { "lat", d.latitude - 0.01 }, { "lng", d.longitude - 0.01 } } }
            };
            return jsonReply(200,
                { { "status", "OK" },
                    { "result",
                        QJsonObject { { "name", d.name }, { "place_id", id },
                            { "geometry",
                                QJsonObject {
                                    { "location", location }, { "viewport", viewport } } },
                            { "formatted_address",
                                QString(d.name + ", " + d.city + ", Saudi Arabia") },
                            { "types", QJsonArray { "sublocality", "political" } },
                            { "address_components",
                                QJsonArray { QJsonObject { { "long_name", d.name },
                                                 { "types", QJsonArray { "sublocality" } } },
                                    QJsonObject { { "long_name", d.city },
                                        { "types", QJsonArray { "locality" } } } } } } } });
        }
        return jsonReply(404, { { "status", "NOT_FOUND" } });
    }
    // No value means the name is not a map service, and answer() goes on to its next handler; a
    // bad map request has already returned its own error reply above.
    return std::nullopt;
}

} // namespace

// The fixtures object is held by reference and not owned, so it must outlive this one. DevServer
// declares its api member before its services member, which destroys them in the right order.
DevServices::DevServices(DevApi& fixtures, QObject* parent)
    : QObject(parent)
    , fixtures(fixtures)
    , plannerService(std::make_unique<DevPlannerService>())
{
}

DevServices::~DevServices()
{
    // Deleting an open socket closes it, and the disconnected handler would then remove entries
    // from the list being looped over. Cutting the connection to this object first prevents that.
    // A socket already gone reads as null and is skipped.
    for (const PushClient& client : std::as_const(pushClients)) {
        if (client.socket) {
            client.socket->disconnect(this);
            delete client.socket;
        }
    }
}

DevReply DevServices::answer(const DevRequest& request) const
{
    // The prefix is cut by length without being checked, so callers must pass only paths below it.
    const QString name = request.path.mid(servicesPrefix.size());
    if (name == QLatin1String("analytics/track")
        || name.startsWith(QLatin1String("analytics/track/")))
        return DevReply {
            .status = 200, .body = "1", .headers = { { "Content-Type", "text/plain" } }
        };
    // The first handler with a reply wins, so a fixture file can't override a name that the
    // planner, map or payment code answers.
    if (std::optional<DevReply> planner = plannerService->answer(request, name))
        return *planner;
    if (std::optional<DevReply> computed = mapServiceReply(name, request.query))
        return *computed;
    if (std::optional<DevReply> payment = DevPaymentService::answer(fixtures, request, name))
        return *payment;
    // The most specific fixture wins: "__services/payments/status" before "__services/payments".
    QString candidate = name;
    // Each miss drops the last path segment: "a/b/c", then "a/b", then "a", then empty, which ends
    // the loop. An empty name skips it and gets the 404.
    while (!candidate.isEmpty()) {
        if (const std::optional<QByteArray> body
            = fixtures.fixture(QStringLiteral("__services/") + candidate))
            return DevReply { .status = 200, .body = *body };
        const qsizetype slash = candidate.lastIndexOf('/');
        candidate = slash < 0 ? QString() : candidate.left(slash);
    }
    return jsonReply(404, { { "error", "unknown service" } });
}

bool DevServices::isPushPath(const QString& path) const
{
    return path == servicesPrefix + QLatin1String("push");
}

void DevServices::acceptPushSocket(QWebSocket* socket)
{
    // From here this object owns the socket, until the disconnected handler or the destructor
    // deletes it.
    socket->setParent(this);
    // The counter keeps tokens apart and readable in order within one run ("push-1-...",
    // "push-2-..."); the random part keeps them from repeating after a restart.
    const QString token = QStringLiteral("push-%1-%2")
                              .arg(++pushCounter)
                              .arg(QUuid::createUuid().toString(QUuid::Id128));
    pushClients.append({ socket, token });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        // The entry goes first so that no later push picks this socket. Deletion is deferred
        // because the socket is still emitting the signal that runs this handler.
        pushClients.removeIf(
            [socket](const PushClient& client) { return client.socket == socket; });
        socket->deleteLater();
    });
    const QJsonObject registration { { "type", "registration" }, { "token", token } };
    socket->sendTextMessage(
        QString::fromUtf8(QJsonDocument(registration).toJson(QJsonDocument::Compact)));
    // Emitted after the registration message is sent, so a slot that pushes at once still reaches
    // the client behind its token.
    Q_EMIT pushClientRegistered(token);
}

int DevServices::push(const QJsonObject& payload, const QJsonObject& alert)
{
    // Going through pushTo() means a broadcast is also kept for the token owners. With no clients
    // the list is empty, nothing is kept and the result is 0.
    QList<QString> everyone;
    for (const PushClient& client : std::as_const(pushClients))
        everyone.append(client.token);
    return pushTo(everyone, payload, alert);
}

int DevServices::pushTo(
    const QList<QString>& tokens, const QJsonObject& payload, const QJsonObject& alert)
{
    QJsonObject texts = alert;
    if (texts.isEmpty()) {
        const QJsonObject table = QJsonDocument::fromJson(
            fixtures.fixture(QStringLiteral("__services/push")).value_or(QByteArray()))
                                      .object();
        const QJsonValue type = payload.value(QStringLiteral("NotificationType"));
        // JSON object keys are strings, so a type of 5 and a type of "5" must both look up "5". A
        // missing type becomes "0"; a code without texts falls back to "default".
        const QString code = type.isString() ? type.toString() : QString::number(type.toInteger());
        texts = table.value(QStringLiteral("byType")).toObject().value(code).toObject();
        if (texts.isEmpty())
            texts = table.value(QStringLiteral("default")).toObject();
    }
    // A server keeps what it pushes to a user as that user's notifications, delivered or not.
    DevState& state = fixtures.devState();
    // A set, so a user with two registered devices keeps one notification, not two. Tokens without
    // an owner add nobody.
    QSet<int> receivers;
    for (const QString& token : tokens) {
        if (const std::optional<int> owner = state.notifications.deviceOwner(token))
            receivers.insert(*owner);
    }
    for (const int userId : std::as_const(receivers))
        state.notifications.keep(userId, payload, texts);
    const QJsonObject message { { "type", "notification" }, { "payload", payload },
        { "alert", texts } };
    const QString text = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    int delivered = 0;
    for (const PushClient& client : std::as_const(pushClients)) {
        // Looping over clients rather than tokens means a token listed twice still sends once. The
        // count covers messages handed to open sockets, not confirmed receipt.
        if (client.socket && client.socket->isValid() && tokens.contains(client.token)) {
            client.socket->sendTextMessage(text);
            ++delivered;
        }
    }
    return delivered;
}

// Tokens come in the order the clients connected.
QList<QString> DevServices::pushTokens() const
{
    QList<QString> tokens;
    for (const PushClient& client : pushClients)
        tokens.append(client.token);
    return tokens;
}
