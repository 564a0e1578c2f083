/*
 * Converts the server's user record to and from JSON and cuts three small property maps for
 * analytics out of it. fromJson and toJson go through the same keys in the same order; a field
 * added to only one of them is lost when a record is written and read back. The maps hold the id,
 * name and contact fields only, and differ in their key names and in how an absent value looks.
 */
#include "auth/core/UserModel.h"

#include "net/JsonReader.h"

// One reader takes all the fields and remembers a failure, so the single reads go unchecked and
// the record is given up as a whole at the end. An object with none of these keys still decodes,
// to a user whose fields are all absent.
std::optional<UserModel> UserModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    UserModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.name = r.string(QStringLiteral("Name"));
    out.email = r.string(QStringLiteral("Email"));
    out.phoneNumber = r.string(QStringLiteral("PhoneNumber"));
    out.phoneKey = r.string(QStringLiteral("PhoneKey"));
    // Dates stay text as sent, here and in the two code expiry fields below; nothing in this
    // record parses them.
    out.dateOfBirth = r.string(QStringLiteral("DateOfBirth"));
    out.gender = r.boolean(QStringLiteral("Gender"));
    out.cityId = r.integer64(QStringLiteral("CityId"));
    out.emailVerified = r.boolean(QStringLiteral("EmailVerified"));
    out.isSaudi = r.boolean(QStringLiteral("IsSaudi"));
    out.isTourismExpert = r.boolean(QStringLiteral("IsTourismExpert"));
    out.token = r.list<Token>(QStringLiteral("Token"));
    // The key is spelled "DefultCar" here and in toJson. Changing one side alone would drop the
    // car on a round trip, without an error, because an absent key is allowed.
    out.defaultCar = r.model<CarsModel>(QStringLiteral("DefultCar"));
    out.profilePhoto = r.string(QStringLiteral("ProfilePhoto"));
    out.likePets = r.boolean(QStringLiteral("LikePets"));
    out.likeMusic = r.boolean(QStringLiteral("LikeMusic"));
    out.likeSmoking = r.boolean(QStringLiteral("LikeSmoking"));
    out.likeSpeaking = r.boolean(QStringLiteral("LikeSpeaking"));
    out.haveWifi = r.boolean(QStringLiteral("HaveWifi"));
    out.haveDeliverPost = r.boolean(QStringLiteral("HaveDeliverPost"));
    out.haveAirCondition = r.boolean(QStringLiteral("HaveAirCondition"));
    out.haveChargeMobile = r.boolean(QStringLiteral("HaveChargeMobile"));
    out.acceptOfferTrips = r.boolean(QStringLiteral("AcceptOfferTrips"));
    out.currentLatitude = r.number(QStringLiteral("CurrentLatitude"));
    out.currentLongitude = r.number(QStringLiteral("CurrentLongitude"));
    out.ibanNumber = r.string(QStringLiteral("IbanNumber"));
    out.bankId = r.integer64(QStringLiteral("BankId"));
    // Both identity fields are text, unlike Id and BankId, so a bare JSON number under either key
    // fails the record.
    out.identityId = r.string(QStringLiteral("IdentityId"));
    out.identityNumber = r.string(QStringLiteral("IdentityNumber"));
    out.identityNumberVerified = r.boolean(QStringLiteral("IdentityNumberVerified"));
    out.identityCardPhoto = r.string(QStringLiteral("IdentityCardPhoto"));
    out.identityCard2Photo = r.string(QStringLiteral("IdentityCard2Photo"));
    // VerifyUserItem::isVerified needs this flag besides IdentityNumberVerified before it counts
    // the current user's identity as verified.
    out.isIdentityCardPhotoUploaded = r.boolean(QStringLiteral("IsIdentityCardPhotoUploaded"));
    out.licencePhoto = r.string(QStringLiteral("LicencePhoto"));
    out.emailVCode = r.string(QStringLiteral("EmailVCode"));
    out.expirationVcodeDate = r.string(QStringLiteral("ExpirationVcodeDate"));
    out.expirationEmailVcodeDate = r.string(QStringLiteral("ExpirationEmailVcodeDate"));
    // Text under "VCode", while VerificationResponseModel reads an integer under "Vcode". The keys
    // differ in case and are not interchangeable.
    out.vCode = r.string(QStringLiteral("VCode"));
    out.enabled = r.boolean(QStringLiteral("Enabled"));
    // VerifyUserItem takes this flag as the state of the phone; e-mail and identity have flags of
    // their own.
    out.verified = r.boolean(QStringLiteral("Verified"));
    out.totalRate = r.number(QStringLiteral("TotalRate"));
    out.totalCount = r.integer64(QStringLiteral("TotalCount"));
    out.tourismExpertProfile
        = r.model<TourismExpertProfile>(QStringLiteral("TourismExpertProfile"));
    out.hasRideSharingCreationPermission
        = r.boolean(QStringLiteral("HasRideSharingCreationPermission"));
    out.userReferralCode = r.string(QStringLiteral("UserReferralCode"));
    out.referralByCode = r.string(QStringLiteral("ReferralByCode"));
    out.referralPoints = r.integer64(QStringLiteral("ReferralPoints"));
    out.isDeleted = r.boolean(QStringLiteral("IsDeleted"));
    // Must stay after the last read: a wrong type in a field read below this check would go
    // unnoticed.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject UserModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("Email"), email);
    w.put(QStringLiteral("PhoneNumber"), phoneNumber);
    w.put(QStringLiteral("PhoneKey"), phoneKey);
    w.put(QStringLiteral("DateOfBirth"), dateOfBirth);
    w.put(QStringLiteral("Gender"), gender);
    w.put(QStringLiteral("CityId"), cityId);
    w.put(QStringLiteral("EmailVerified"), emailVerified);
    w.put(QStringLiteral("IsSaudi"), isSaudi);
    w.put(QStringLiteral("IsTourismExpert"), isTourismExpert);
    w.put(QStringLiteral("Token"), token);
    w.put(QStringLiteral("DefultCar"), defaultCar);
    w.put(QStringLiteral("ProfilePhoto"), profilePhoto);
    w.put(QStringLiteral("LikePets"), likePets);
    w.put(QStringLiteral("LikeMusic"), likeMusic);
    w.put(QStringLiteral("LikeSmoking"), likeSmoking);
    w.put(QStringLiteral("LikeSpeaking"), likeSpeaking);
    w.put(QStringLiteral("HaveWifi"), haveWifi);
    w.put(QStringLiteral("HaveDeliverPost"), haveDeliverPost);
    w.put(QStringLiteral("HaveAirCondition"), haveAirCondition);
    w.put(QStringLiteral("HaveChargeMobile"), haveChargeMobile);
    w.put(QStringLiteral("AcceptOfferTrips"), acceptOfferTrips);
    w.put(QStringLiteral("CurrentLatitude"), currentLatitude);
    w.put(QStringLiteral("CurrentLongitude"), currentLongitude);
    w.put(QStringLiteral("IbanNumber"), ibanNumber);
    w.put(QStringLiteral("BankId"), bankId);
    w.put(QStringLiteral("IdentityId"), identityId);
    w.put(QStringLiteral("IdentityNumber"), identityNumber);
    w.put(QStringLiteral("IdentityNumberVerified"), identityNumberVerified);
    w.put(QStringLiteral("IdentityCardPhoto"), identityCardPhoto);
    w.put(QStringLiteral("IdentityCard2Photo"), identityCard2Photo);
    w.put(QStringLiteral("IsIdentityCardPhotoUploaded"), isIdentityCardPhotoUploaded);
    w.put(QStringLiteral("LicencePhoto"), licencePhoto);
    w.put(QStringLiteral("EmailVCode"), emailVCode);
    w.put(QStringLiteral("ExpirationVcodeDate"), expirationVcodeDate);
    w.put(QStringLiteral("ExpirationEmailVcodeDate"), expirationEmailVcodeDate);
    w.put(QStringLiteral("VCode"), vCode);
    w.put(QStringLiteral("Enabled"), enabled);
    w.put(QStringLiteral("Verified"), verified);
    w.put(QStringLiteral("TotalRate"), totalRate);
    w.put(QStringLiteral("TotalCount"), totalCount);
    w.put(QStringLiteral("TourismExpertProfile"), tourismExpertProfile);
    w.put(QStringLiteral("HasRideSharingCreationPermission"), hasRideSharingCreationPermission);
    w.put(QStringLiteral("UserReferralCode"), userReferralCode);
    w.put(QStringLiteral("ReferralByCode"), referralByCode);
    w.put(QStringLiteral("ReferralPoints"), referralPoints);
    w.put(QStringLiteral("IsDeleted"), isDeleted);
    return w.result();
}

namespace {
// Keeps absent and empty apart: no value gives an invalid QVariant, a present empty text a valid
// one.
QVariant optionalValue(const std::optional<QString>& v)
{
    return v ? QVariant(*v) : QVariant();
}

// The same for numbers: a present 0 stays a valid 0 and does not count as absent.
QVariant optionalValue(const std::optional<qint64>& v)
{
    return v ? QVariant(*v) : QVariant();
}
} // namespace

// Fills each gap, so the map has the same five keys for any user: with only id 7 and name "Sara"
// set, PhoneKey, PhoneNumber and Email are empty texts. Tokens and verification codes are not part
// of it. SignupPresenter sends this form with the registration event.
QVariantMap UserModel::toDictionary() const
{
    return {
        { QStringLiteral("Id"), QVariant(id.value_or(0)) },
        { QStringLiteral("Name"), name.value_or(QString()) },
        { QStringLiteral("PhoneKey"), phoneKey.value_or(QString()) },
        { QStringLiteral("PhoneNumber"), phoneNumber.value_or(QString()) },
        { QStringLiteral("Email"), email.value_or(QString()) },
    };
}

// Goes through optionalValue instead of filling gaps: with only id 7 set, PassengerId is 7 and the
// other four values are invalid. "PassengerPhone" holds the number alone, since the key has its
// own entry.
QVariantMap UserModel::toPassengerDictionary() const
{
    return {
        { QStringLiteral("PassengerId"), optionalValue(id) },
        { QStringLiteral("PassengerName"), optionalValue(name) },
        { QStringLiteral("PassengerEmail"), optionalValue(email) },
        { QStringLiteral("PassengerPhoneKey"), optionalValue(phoneKey) },
        { QStringLiteral("PassengerPhone"), optionalValue(phoneNumber) },
    };
}

// Takes the same five fields as toPassengerDictionary, so a change to one usually concerns both.
// The differing prefixes let the two maps sit in one event without overwriting each other.
QVariantMap UserModel::toDriverDictionary() const
{
    return {
        { QStringLiteral("DriverId"), optionalValue(id) },
        { QStringLiteral("DriverName"), optionalValue(name) },
        { QStringLiteral("DriverEmail"), optionalValue(email) },
        { QStringLiteral("DriverPhoneKey"), optionalValue(phoneKey) },
        { QStringLiteral("DriverPhone"), optionalValue(phoneNumber) },
    };
}
