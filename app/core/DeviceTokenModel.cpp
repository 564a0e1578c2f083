/*
 * Converts the registration answer between JSON and the struct, key by key. A single JsonReader
 * collects the outcome of the four reads, and a bad outcome gives nothing instead of a partly
 * filled model.
 */
#include "app/core/DeviceTokenModel.h"

#include "net/JsonReader.h"

std::optional<DeviceTokenModel> DeviceTokenModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    DeviceTokenModel out;
    out.oS = r.string(QStringLiteral("OS"));
    out.userId = r.integer64(QStringLiteral("UserId"));
    out.token = r.string(QStringLiteral("Token"));
    out.id = r.integer64(QStringLiteral("Id"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject DeviceTokenModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("OS"), oS);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("Token"), token);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}
