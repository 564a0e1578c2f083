#include "maps/core/AddressModel.h"

#include "net/JsonReader.h"

std::optional<AddressModel> AddressModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    AddressModel out;
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.description = r.string(QStringLiteral("Description"));
    out.userId = r.integer64(QStringLiteral("UserId"));
    out.isEnabled = r.boolean(QStringLiteral("IsEnabled"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.address = r.string(QStringLiteral("Address"));
    out.title = r.string(QStringLiteral("Title"));
    out.latitude = r.number(QStringLiteral("Latitude"));
    out.longitude = r.number(QStringLiteral("Longitude"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject AddressModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("Description"), description);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("IsEnabled"), isEnabled);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Address"), address);
    w.put(QStringLiteral("Title"), title);
    w.put(QStringLiteral("Latitude"), latitude);
    w.put(QStringLiteral("Longitude"), longitude);
    return w.result();
}
