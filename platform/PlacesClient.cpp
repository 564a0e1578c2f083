/*
 * Turns a search text or a place id into one GET request to the places service, and the JSON reply
 * into typed values. Both request methods build their URL with address(), send it through
 * HttpClient and hand a 200 body to a static parser, predictions() or place(). A missing URL,
 * another status and an unusable body all reach the completion as the same nullopt. The client
 * keeps no session of its own: the caller passes the token with each request.
 */
#include "platform/PlacesClient.h"

#include "platform/AppConfig.h"
#include "platform/AppLifetime.h"
#include "platform/Dispatch.h"
#include "platform/HttpClient.h"
#include "platform/MapsSdkKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>
#include <QUuid>

PlacesClient& PlacesClient::shared()
{
    // The QPointer turns null when the instance is deleted, so a later call builds and registers a
    // new client instead of returning a dangling reference.
    static QPointer<PlacesClient> instance;
    if (!instance) {
        instance = new PlacesClient;
        AppLifetime::releaseWithApp(instance);
    }
    return *instance;
}

QString PlacesClient::makeSessionToken()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Gives nullopt when no base URL is configured or the result is not an http or https URL with a
// host. Only values are percent-encoded; path and keys must be plain text already.
std::optional<QByteArray> PlacesClient::address(
    const QString& path, const QList<QPair<QString, QString>>& query) const
{
    const std::optional<QString> base = AppConfig::current().value(AppConfig::placesUrl);
    if (!base)
        return std::nullopt;
    QByteArray out = base->toUtf8() + path.toUtf8();
    char separator = '?';
    for (const auto& [key, value] : query) {
        // The value a&b under input gives ?input=a%26b, so its & cannot start another parameter;
        // the next pair is then joined with a real &.
        out += separator + key.toUtf8() + '=' + QUrl::toPercentEncoding(value);
        separator = '&';
    }
    const QUrl url = QUrl::fromEncoded(out, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return std::nullopt;
    return out;
}

// An empty array is a successful answer and gives an empty list; nullopt means that the body held
// no usable predictions array.
std::optional<QList<PlacePrediction>> PlacesClient::predictions(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue list = document.object().value(QStringLiteral("predictions"));
    if (!document.isObject() || !list.isArray())
        return std::nullopt;
    QList<PlacePrediction> out;
    for (const QJsonValue& item : list.toArray()) {
        const QJsonObject o = item.toObject();
        const QJsonObject formatting = o.value(QStringLiteral("structured_formatting")).toObject();
        // One item without a string description or place_id fails the whole list, not just that
        // item. Missing structured_formatting is tolerated and leaves the two short texts empty.
        if (!o.value(QStringLiteral("description")).isString()
            || !o.value(QStringLiteral("place_id")).isString())
            return std::nullopt;
        out.append({ o.value(QStringLiteral("description")).toString(),
            o.value(QStringLiteral("place_id")).toString(),
            formatting.value(QStringLiteral("main_text")).toString(),
            formatting.value(QStringLiteral("secondary_text")).toString() });
    }
    return out;
}

// Only a missing result object is an error. Fields absent from it, or of another JSON type, stay
// unset, since the caller chooses which fields are asked for.
std::optional<PlaceDetails> PlacesClient::place(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue result = document.object().value(QStringLiteral("result"));
    if (!document.isObject() || !result.isObject())
        return std::nullopt;
    const QJsonObject o = result.toObject();
    auto text = [&o](const char* key) -> std::optional<QString> {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    PlaceDetails place;
    place.name = text("name");
    place.placeId = text("place_id");
    place.formattedAddress = text("formatted_address");
    const QJsonObject geometry = o.value(QStringLiteral("geometry")).toObject();
    const QJsonObject location = geometry.value(QStringLiteral("location")).toObject();
    // Both numbers must be present; with one missing the coordinate stays invalid instead of
    // pointing at a wrong place with 0 in it.
    if (location.value(QStringLiteral("lat")).isDouble()
        && location.value(QStringLiteral("lng")).isDouble())
        place.coordinate = QGeoCoordinate(location.value(QStringLiteral("lat")).toDouble(),
            location.value(QStringLiteral("lng")).toDouble());
    if (geometry.value(QStringLiteral("viewport")).isObject())
        place.viewport = geometry.value(QStringLiteral("viewport")).toObject().toVariantMap();
    if (o.value(QStringLiteral("types")).isArray()) {
        QStringList types;
        for (const QJsonValue& t : o.value(QStringLiteral("types")).toArray())
            types.append(t.toString());
        place.types = types;
    }
    if (o.value(QStringLiteral("address_components")).isArray())
        place.addressComponents
            = o.value(QStringLiteral("address_components")).toArray().toVariantList();
    return place;
}

void PlacesClient::findAutocompletePredictions(
    const QString& query, const QString& sessionToken, QObject* context, Predictions completion)
{
    const std::optional<QByteArray> url = address(QStringLiteral("/autocomplete"),
        { { QStringLiteral("input"), query }, { QStringLiteral("sessiontoken"), sessionToken },
            { QStringLiteral("key"), MapsSdkKeys::placesKey() } });
    QObject* owner = context ? context : this;
    if (!url) {
        // Without a URL nothing is sent, but the completion still runs, with the same owner as a
        // reply would have.
        Dispatch::main([completion] { completion(std::nullopt); }, owner);
        return;
    }
    HttpRequest request = HttpClient::prepare(*url, { { "Accept", "application/json" } }, 10000);
    request.saveToCache = false;
    HttpClient::shared().send(
        request, "GET", QByteArray(), owner, [completion](const HttpResponse& r) {
            completion(r.status == 200 ? predictions(r.body) : std::nullopt);
        });
}

void PlacesClient::fetchPlace(const QString& placeId, const QString& fields,
    const QString& sessionToken, QObject* context, Place completion)
{
    // The fields list goes out as one value, so its commas and slashes are encoded too:
    // name,geometry/location becomes name%2Cgeometry%2Flocation.
    const std::optional<QByteArray> url = address(QStringLiteral("/details"),
        { { QStringLiteral("place_id"), placeId }, { QStringLiteral("fields"), fields },
            { QStringLiteral("sessiontoken"), sessionToken },
            { QStringLiteral("key"), MapsSdkKeys::placesKey() } });
    QObject* owner = context ? context : this;
    if (!url) {
        Dispatch::main([completion] { completion(std::nullopt); }, owner);
        return;
    }
    HttpRequest request = HttpClient::prepare(*url, { { "Accept", "application/json" } }, 10000);
    request.saveToCache = false;
    HttpClient::shared().send(
        request, "GET", QByteArray(), owner, [completion](const HttpResponse& r) {
            completion(r.status == 200 ? place(r.body) : std::nullopt);
        });
}
