#pragma once

#include "cars/core/DriverCarModelCodable.h"
#include "profile/core/UserPreference.h"
#include "tourism/core/LanguageModel.h"
#include "tourism/core/TourismRouteModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// A tour guide's public profile, as listed for an area and as detailed. id names the
// guide profile (the details request), userId his account (the reservation).
struct TourGuideModel {
    std::optional<bool> isRequestAccepted;
    std::optional<QString> bio;
    std::optional<QString> creationDate;
    std::optional<DriverCarModelCodable> car;
    std::optional<QList<LanguageModel>> languages;
    std::optional<QString> programUrl;
    std::optional<QString> guideLicence;
    std::optional<bool> isActive;
    std::optional<QString> expertName;
    std::optional<qint64> userId;
    std::optional<QList<TourismRouteModel>> tourismRoutes;
    std::optional<double> rate;
    std::optional<double> hourCost;
    std::optional<QString> profilePhoto;
    std::optional<qint64> yearsOfExperienceCount;
    std::optional<qint64> orderNumber;
    std::optional<QString> tourismProgramFile;
    std::optional<qint64> id;
    std::optional<bool> deliverPost;
    std::optional<bool> likeMusic;
    std::optional<bool> likePets;
    std::optional<bool> haveChargeMobile;
    std::optional<bool> haveWifi;
    std::optional<bool> haveAirCondition;
    std::optional<bool> likeSmoking;
    std::optional<bool> likeSpeaking;

    static std::optional<TourGuideModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // The eight trip preferences in their fixed order; an absent flag is off.
    QList<UserPreference> userPreferences() const;
};
