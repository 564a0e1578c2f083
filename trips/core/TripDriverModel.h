/*
 * Holds a captain as optionals, so that a key the server left out stays distinct from false, zero
 * or an empty string, with conversions to and from JSON.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <optional>

// The captain of a trip (trip record "Driver", and the captain of an offer).
struct TripDriverModel {
    std::optional<bool> identityNumberVerified;
    std::optional<bool> verified;
    std::optional<bool> emailVerified;
    std::optional<double> totalRate;
    std::optional<QString> identityCardPhoto;
    std::optional<QString> identityNumber;
    // Single precision, as is currentLatitude; values are rounded when read from the JSON number.
    std::optional<float> currentLongitude;
    std::optional<QString> phoneNumber;
    std::optional<QString> phoneKey;
    std::optional<qint64> id;
    std::optional<bool> likeMusic;
    std::optional<bool> haveAirCondition;
    std::optional<bool> haveWifi;
    std::optional<bool> haveChargeMobile;
    std::optional<QString> email;
    std::optional<float> currentLatitude;
    std::optional<bool> likeSmoking;
    std::optional<bool> likePets;
    std::optional<QString> profilePhoto;
    std::optional<bool> likeSpeaking;
    std::optional<bool> deliverPost;
    std::optional<qint64> totalCount;
    std::optional<QString> name;
    std::optional<QString> identityId;

    // Gives nullopt for the whole record when the reader reports a failure, never a partly filled
    // one.
    static std::optional<TripDriverModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // Key, one space, number; the space is always there.
    QString fullPhoneNumber() const;
    // Holds the same five keys every time; an absent field appears as an invalid QVariant.
    QVariantMap analyticsProperties() const;

    // Compares member by member: two absent values are equal, an absent one differs from false or
    // 0, and coordinates must match exactly.
    bool operator==(const TripDriverModel&) const = default;
};
