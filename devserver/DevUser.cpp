/*
 * Builds the demo's sample users and checks and replaces passwords. A user holds the password
 * either as clear text, as sample users do, or as a salt with its SHA-256 hash once setPassword
 * has run. Both hasPassword and setPassword go through hashed, so a change to its salt order or
 * encoding invalidates hashes already stored.
 */
#include "devserver/DevUser.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

QByteArray hashed(const QByteArray& salt, const QString& password)
{
    return QCryptographicHash::hash(
        QByteArray(salt + password.toUtf8()), QCryptographicHash::Sha256)
        .toHex();
}

} // namespace

DevUser DevUser::sample(int id, const QString& name, const QString& phone, const QString& email)
{
    DevUser user;
    user.id = id;
    user.phone = phone;
    user.password = QStringLiteral("123456");
    user.profile = QJsonObject {
        { "Id", id },
        { "Name", name },
        { "Email", email },
        { "PhoneKey", "+966" },
        { "PhoneNumber", phone },
        { "CityId", 1 },
        { "Gender", true },
        { "Enabled", true },
        { "IsDeleted", false },
        { "Verified", true },
        { "EmailVerified", true },
        { "IsSaudi", true },
        { "IsTourismExpert", false },
        { "AcceptOfferTrips", true },
        { "ProfilePhoto", "" },
        { "TotalRate", 4.8 },
        { "TotalCount", 25 },
        { "UserReferralCode", QStringLiteral("TAVRO%1").arg(id) },
        { "ReferralPoints", 40 },
    };
    return user;
}

bool DevUser::hasPassword(const QString& candidate) const
{
    if (!passwordHash.isEmpty())
        return hashed(salt, candidate) == passwordHash;
    // An empty stored password matches nothing, not even an empty candidate.
    return !password.isEmpty() && password == candidate;
}

void DevUser::setPassword(const QString& newPassword)
{
    password.clear();
    // The salt is replaced before hashing because hasPassword later repeats the hash with the
    // stored one.
    salt = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    passwordHash = hashed(salt, newPassword);
}
