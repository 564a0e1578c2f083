#include "maps/core/UserAddressRequestModel.h"

#include "net/JsonReader.h"

UserAddressRequestModel UserAddressRequestModel::from(const AddressModel& address)
{
    UserAddressRequestModel body;
    body.description = address.description;
    body.id = address.id;
    body.address = address.address;
    body.title = address.title;
    body.latitude = address.latitude;
    body.longitude = address.longitude;
    return body;
}

QJsonObject UserAddressRequestModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("description"), description);
    w.put(QStringLiteral("isEnabled"), isEnabled);
    w.put(QStringLiteral("id"), id);
    w.put(QStringLiteral("address"), address);
    w.put(QStringLiteral("title"), title);
    w.put(QStringLiteral("latitude"), latitude);
    w.put(QStringLiteral("longitude"), longitude);
    return w.result();
}
