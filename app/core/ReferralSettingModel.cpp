/*
 * Converts the referral rules between JSON and the struct. fromJson() collects the fields through
 * one reader and yields a record only if that reader is still ok at the end; toJson() writes the
 * same seven keys.
 */
#include "app/core/ReferralSettingModel.h"

#include "net/JsonReader.h"

std::optional<ReferralSettingModel> ReferralSettingModel::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    ReferralSettingModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.newUserRegistrationPoint = r.integer64(QStringLiteral("NewUserRegistrationPoint"));
    // The key's spelling "Invitor" is part of the JSON format and has to stay identical in
    // toJson().
    out.invitorUserRegistrationPoint = r.integer64(QStringLiteral("InvitorUserRegistrationPoint"));
    out.tripJoinPoint = r.integer64(QStringLiteral("TripJoinPoint"));
    out.exchangePoint = r.integer64(QStringLiteral("ExchangePoint"));
    out.numberOfFriends = r.integer64(QStringLiteral("NumberOfFriends"));
    // Read as a floating-point number, unlike the integer points above, so a rate such as 0.5
    // keeps its fraction.
    out.exchangeRate = r.number(QStringLiteral("ExchangeRate"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject ReferralSettingModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("NewUserRegistrationPoint"), newUserRegistrationPoint);
    w.put(QStringLiteral("InvitorUserRegistrationPoint"), invitorUserRegistrationPoint);
    w.put(QStringLiteral("TripJoinPoint"), tripJoinPoint);
    w.put(QStringLiteral("ExchangePoint"), exchangePoint);
    w.put(QStringLiteral("NumberOfFriends"), numberOfFriends);
    w.put(QStringLiteral("ExchangeRate"), exchangeRate);
    return w.result();
}
