/*
 * Checks how UserModel is read from JSON, written back and turned into analytics maps. Records go
 * in through fromJson, which returns an empty optional when it refuses one, and come back through
 * toJson for comparison with the source object. Key spellings such as DefultCar are part of the
 * format and must stay as they are.
 */
#include "auth/core/UserModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
// Text that does not parse becomes an empty object, which fromJson accepts, so a typo in one of
// the rejection samples makes its check fail.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

const char* fullUser = R"({
  "Id": 12, "Name": "Sara", "Email": "s@example.com", "PhoneNumber": "500000001",
  "PhoneKey": "+966", "DateOfBirth": "1990-01-01T00:00:00", "Gender": false, "CityId": 3,
  "EmailVerified": true, "IsSaudi": true, "IsTourismExpert": false,
  "Token": [{"access_token": "abc", "userName": "500000001", ".issued": "i", "token_type": "bearer",
             ".expires": "e", "expires_in": 3600}],
  "DefultCar": {"Id": 7, "PlateNumber": "ABC 123"}, "ProfilePhoto": "p.png",
  "LikePets": true, "LikeMusic": false, "LikeSmoking": false, "LikeSpeaking": true,
  "HaveWifi": false, "HaveDeliverPost": false, "HaveAirCondition": true, "HaveChargeMobile": true,
  "AcceptOfferTrips": true, "CurrentLatitude": 24.7, "CurrentLongitude": 46, "IbanNumber": "SA00",
  "BankId": 2, "IdentityId": "x", "IdentityNumber": "1000000000", "IdentityNumberVerified": true,
  "IdentityCardPhoto": "f.png", "IdentityCard2Photo": "b.png", "IsIdentityCardPhotoUploaded": true,
  "LicencePhoto": "l.png", "EmailVCode": "1111", "ExpirationVcodeDate": "d1",
  "ExpirationEmailVcodeDate": "d2", "VCode": "2222", "Enabled": true, "Verified": true,
  "TotalRate": 4.5, "TotalCount": 10, "TourismExpertProfile": {"Bio": "guide"},
  "HasRideSharingCreationPermission": true, "UserReferralCode": "R1", "ReferralByCode": "R0",
  "ReferralPoints": 40, "IsDeleted": false, "Unknown": "ignored"
})";
} // namespace

TEST(UserModelTest, ReadsAndWritesEveryKey)
{
    const QJsonObject source = object(fullUser);
    const std::optional<UserModel> user = UserModel::fromJson(source);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, 12);
    EXPECT_EQ(user->token->constFirst().accessToken, QStringLiteral("abc"));
    EXPECT_EQ(user->token->constFirst().expiresIn, 3600);
    EXPECT_EQ(user->defaultCar->plateNumber, QStringLiteral("ABC 123"));
    EXPECT_DOUBLE_EQ(*user->currentLongitude, 46.0); // a whole number is a valid double

    // The comparison covers the nested token, car and profile too, so a key that is read but not
    // written back fails here. The sample has 49 keys; without Unknown 48 remain.
    QJsonObject expected = source;
    expected.remove(QStringLiteral("Unknown"));
    EXPECT_EQ(user->toJson(), expected);
    EXPECT_EQ(expected.size(), 48);
}

TEST(UserModelTest, AbsentAndNullLeaveFieldsEmptyAndAreNotWritten)
{
    const std::optional<UserModel> empty = UserModel::fromJson(object("{}"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, UserModel {});
    EXPECT_TRUE(empty->toJson().isEmpty());

    const std::optional<UserModel> nulls
        = UserModel::fromJson(object(R"({"Enabled": null, "Token": null, "Name": "A"})"));
    ASSERT_TRUE(nulls);
    EXPECT_FALSE(nulls->enabled);
    EXPECT_FALSE(nulls->token);
    // Only Name comes back: a null is dropped, not written as false, an empty list or null.
    EXPECT_EQ(nulls->toJson(), object(R"({"Name": "A"})"));
}

TEST(UserModelTest, AWrongTypeFailsTheWholeRecord)
{
    // Each sample has one wrong value, so no other key can cause the refusal. 1.5 is a number but
    // not a whole Id, 1 does not stand in for true, and a bad value inside Token or DefultCar
    // refuses the whole user.
    const char* bad[] = {
        R"({"Id": "12"})",
        R"({"Id": 1.5})",
        R"({"Enabled": 1})",
        R"({"Gender": "true"})",
        R"({"Name": 5})",
        R"({"TotalRate": "4.5"})",
        R"({"Token": {"access_token": "a"}})",
        R"({"Token": [{"access_token": 5}]})",
        R"({"Token": [{"expires_in": "3600"}]})",
        R"({"DefultCar": "car"})",
        R"({"DefultCar": {"Id": "7"}})",
        R"({"TourismExpertProfile": []})",
    };
    for (const char* json : bad)
        EXPECT_FALSE(UserModel::fromJson(object(json))) << json;
    EXPECT_FALSE(UserModel::fromJson(QJsonValue(QJsonArray())));
}

TEST(UserModelTest, AnalyticsDictionaries)
{
    const UserModel none;
    const QVariantMap props = none.toDictionary();
    // toLongLong also gives 0 for a missing key, so the size check below is what shows that an
    // unset user still fills five entries.
    EXPECT_EQ(props.value(QStringLiteral("Id")).toLongLong(), 0);
    EXPECT_EQ(props.value(QStringLiteral("Email")), QVariant(QString()));
    EXPECT_EQ(props.size(), 5);

    UserModel user;
    user.id = 9;
    user.name = QStringLiteral("Omar");
    const QVariantMap passenger = user.toPassengerDictionary();
    EXPECT_EQ(passenger.value(QStringLiteral("PassengerId")).toLongLong(), 9);
    // Here an unset email gives an invalid QVariant, where toDictionary gave an empty string.
    EXPECT_FALSE(passenger.value(QStringLiteral("PassengerEmail")).isValid());
    EXPECT_EQ(user.toDriverDictionary().value(QStringLiteral("DriverName")).toString(),
        QStringLiteral("Omar"));
}
