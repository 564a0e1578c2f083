#pragma once

#include "tourism/core/TourismExpertLanguageData.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The tour guide block of a tourism trip's record ("TourismExpert").
struct TripTourismExpertModel {
    std::optional<qint64> id;
    std::optional<qint64> userId;
    // An empty list differs from an absent one.
    std::optional<QList<TourismExpertLanguageData>> tourismExpertLanguagesData;
    std::optional<bool> isRequestAccepted;
    std::optional<QString> guideLicence;
    std::optional<QString> bio;
    std::optional<bool> isActive;
    std::optional<qint64> yearsOfExperienceCount;
    std::optional<double> hourCost;

    static std::optional<TripTourismExpertModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const TripTourismExpertModel&) const = default;
};
