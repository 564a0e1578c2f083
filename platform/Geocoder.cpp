/*
 * Turns a position into placemarks with one GET to the configured service. A request is queued to
 * the main thread, where send cancels the exchange before it, builds the address and passes the
 * outcome to the completion: a list on success, or an empty list with an error text. Success takes
 * both status 200 and a readable body.
 */
#include "platform/Geocoder.h"

#include "platform/AppConfig.h"
#include "platform/Dispatch.h"
#include "platform/HttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

namespace {
QString degrees(double value)
{
    // The shortest digits that read back as the same double, with a dot as decimal sign whatever
    // the system locale, as a query needs.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
} // namespace

void Geocoder::reverseGeocodeLocation(
    const Location& location, const QString& preferredLocale, Completion completion)
{
    // Queued even when called on the main thread, so the call returns before its own completion
    // can run.
    QPointer<Geocoder> self(this);
    Dispatch::main(
        [self, location, preferredLocale, completion] {
            if (self)
                self->send(location, preferredLocale, completion);
        },
        this);
}

void Geocoder::cancelGeocode()
{
    if (running)
        running->abort();
}

std::optional<QList<Placemark>> Geocoder::placemarks(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue list = document.object().value(QStringLiteral("placemarks"));
    // A missing or non-array field makes the reply unreadable, while an empty array is a good
    // reply with no placemarks. Items that are not objects are skipped without failing the rest.
    if (!document.isObject() || !list.isArray())
        return std::nullopt;
    QList<Placemark> out;
    for (const QJsonValue& item : list.toArray()) {
        if (item.isObject())
            out.append(Placemark { item.toObject().toVariantMap() });
    }
    return out;
}

void Geocoder::send(const Location& location, const QString& locale, Completion completion)
{
    // Comes before the address check, so the earlier request is cancelled even if the new one
    // cannot be sent.
    cancelGeocode();
    auto finish = [completion](const QList<Placemark>& list, const std::optional<QString>& error) {
        if (completion)
            completion(list, error);
    };
    const std::optional<QString> base = AppConfig::current().value(AppConfig::geocodingUrl);
    QUrl url(base.value_or(QString()) + QStringLiteral("/reverse"));
    // Without a base the address is just /reverse, which has no host, and the request ends here
    // without touching the network.
    if (!base || !url.isValid() || url.host().isEmpty()) {
        finish({}, QStringLiteral("no geocoding service"));
        return;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("lat"), degrees(location.coordinate.latitude()));
    query.addQueryItem(QStringLiteral("lng"), degrees(location.coordinate.longitude()));
    query.addQueryItem(QStringLiteral("locale"), locale);
    url.setQuery(query);
    HttpRequest request
        = HttpClient::prepare(url.toEncoded(), { { "Accept", "application/json" } }, 10000);
    // Positions are not kept on disk.
    request.saveToCache = false;
    running = HttpClient::shared().send(
        request, "GET", QByteArray(), this, [finish](const HttpResponse& response) {
            if (response.status != 200) {
                // A 404 is reported as "status 404"; an exchange that ended without a status
                // passes on its own error text.
                finish({},
                    response.hasStatus() ? QStringLiteral("status %1").arg(response.status)
                                         : response.errorString);
                return;
            }
            const std::optional<QList<Placemark>> list = placemarks(response.body);
            if (!list)
                finish({}, QStringLiteral("unreadable reply"));
            else
                finish(*list, std::nullopt);
        });
}
