#pragma once

#include "auth/core/Token.h"
#include "cars/core/CarsModel.h"
#include "tourism/core/TourismExpertProfile.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// The user as the server sends it. Every field is optional; a present key of the
// wrong JSON type fails the whole record.
struct UserModel {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> phoneNumber;
    std::optional<QString> phoneKey;
    std::optional<QString> dateOfBirth;
    std::optional<bool> gender;
    std::optional<qint64> cityId;
    std::optional<bool> emailVerified;
    std::optional<bool> isSaudi;
    std::optional<bool> isTourismExpert;
    std::optional<QList<Token>> token;
    std::optional<CarsModel> defaultCar;
    std::optional<QString> profilePhoto;
    std::optional<bool> likePets;
    std::optional<bool> likeMusic;
    std::optional<bool> likeSmoking;
    std::optional<bool> likeSpeaking;
    std::optional<bool> haveWifi;
    std::optional<bool> haveDeliverPost;
    std::optional<bool> haveAirCondition;
    std::optional<bool> haveChargeMobile;
    std::optional<bool> acceptOfferTrips;
    std::optional<double> currentLatitude;
    std::optional<double> currentLongitude;
    std::optional<QString> ibanNumber;
    std::optional<qint64> bankId;
    std::optional<QString> identityId;
    std::optional<QString> identityNumber;
    std::optional<bool> identityNumberVerified;
    std::optional<QString> identityCardPhoto;
    std::optional<QString> identityCard2Photo;
    std::optional<bool> isIdentityCardPhotoUploaded;
    std::optional<QString> licencePhoto;
    std::optional<QString> emailVCode;
    std::optional<QString> expirationVcodeDate;
    std::optional<QString> expirationEmailVcodeDate;
    std::optional<QString> vCode;
    std::optional<bool> enabled;
    std::optional<bool> verified;
    std::optional<double> totalRate;
    std::optional<qint64> totalCount;
    std::optional<TourismExpertProfile> tourismExpertProfile;
    std::optional<bool> hasRideSharingCreationPermission;
    std::optional<QString> userReferralCode;
    std::optional<QString> referralByCode;
    std::optional<qint64> referralPoints;
    std::optional<bool> isDeleted;

    static std::optional<UserModel> fromJson(const QJsonValue& value);
    // Present fields only, in the key order of the record.
    QJsonObject toJson() const;

    // The user properties of analytics events: all five keys, "Id" 0 and empty
    // texts standing in for absent values.
    QVariantMap toDictionary() const;
    // The same person as passenger or captain; an absent field gives an invalid
    // QVariant, which the analytics property filter leaves out.
    QVariantMap toPassengerDictionary() const;
    QVariantMap toDriverDictionary() const;

    bool operator==(const UserModel&) const = default;
};
