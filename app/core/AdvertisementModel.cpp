/*
 * Reads an advertisement from a JSON value and writes it back under the same seven keys.
 */
#include "app/core/AdvertisementModel.h"

#include "net/JsonReader.h"

std::optional<AdvertisementModel> AdvertisementModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    AdvertisementModel out;
    out.description_text = r.string(QStringLiteral("Description"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.isActive = r.boolean(QStringLiteral("IsActive"));
    // The date stays the server's text; it is neither parsed nor compared with today here.
    out.expirationDate = r.string(QStringLiteral("ExpirationDate"));
    out.image = r.string(QStringLiteral("Image"));
    out.title = r.string(QStringLiteral("Title"));
    out.url = r.string(QStringLiteral("URL"));
    // Asked after the last read so that it covers each key; asked earlier, a wrong type in a later
    // key would go unnoticed.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject AdvertisementModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Description"), description_text);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("IsActive"), isActive);
    w.put(QStringLiteral("ExpirationDate"), expirationDate);
    w.put(QStringLiteral("Image"), image);
    w.put(QStringLiteral("Title"), title);
    w.put(QStringLiteral("URL"), url);
    return w.result();
}
