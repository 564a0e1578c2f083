/*
 * Maps the phone record to and from JSON; the key names differ in style, "phone" against
 * "PhoneKey", and must stay the same in both directions.
 */
#include "auth/core/SendVCodeModel.h"

#include "net/JsonReader.h"

std::optional<SendVCodeModel> SendVCodeModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    const std::optional<QString> phone = r.string(QStringLiteral("phone"));
    const std::optional<QString> key = r.string(QStringLiteral("PhoneKey"));
    if (!r.ok() || !phone || !key)
        return std::nullopt;
    return SendVCodeModel { *phone, *key };
}

QJsonObject SendVCodeModel::toJson() const
{
    return QJsonObject { { QStringLiteral("phone"), phoneNumber },
        { QStringLiteral("PhoneKey"), phoneKey } };
}
