/*
 * Builds the verification state of another person, either from JSON, which can fail, or from a
 * trip's captain, which cannot. VerifyUserItem reads the result in place of the current user's
 * data.
 */
#include "auth/core/VerificationRecord.h"

#include "net/JsonReader.h"

std::optional<VerificationRecord> VerificationRecord::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    VerificationRecord out;
    out.identityNumberVerified = r.boolean(QStringLiteral("IdentityNumberVerified"));
    out.verified = r.boolean(QStringLiteral("Verified"));
    out.emailVerified = r.boolean(QStringLiteral("EmailVerified"));
    out.email = r.string(QStringLiteral("Email"));
    out.phoneKey = r.string(QStringLiteral("PhoneKey"));
    out.phoneNumber = r.string(QStringLiteral("PhoneNumber"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QString VerificationRecord::fullPhoneNumber() const
{
    return phoneKey.value_or(QString()) + QLatin1Char(' ') + phoneNumber.value_or(QString());
}

VerificationRecord VerificationRecord::from(const TripDriverModel& captain)
{
    // Filled by position, so the order must follow the field declarations. The three flags share a
    // type, and swapping two of them would still compile.
    return { captain.identityNumberVerified, captain.verified, captain.emailVerified, captain.email,
        captain.phoneKey, captain.phoneNumber };
}
