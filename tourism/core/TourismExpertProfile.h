#pragma once

#include "tourism/core/TourismExpertAreasData.h"
#include "tourism/core/TourismExpertLanguages.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The guide profile inside the current user's record ("TourismExpertProfile").
struct TourismExpertProfile {
    using Languages = QList<std::shared_ptr<TourismExpertLanguages>>;
    using Areas = QList<std::shared_ptr<TourismExpertAreasData>>;

    std::optional<qint64> id;
    std::optional<qint64> expertId;
    std::optional<QString> programUrl;
    std::optional<QString> creationDate;
    std::optional<qint64> orderNumber;
    std::optional<bool> isActive;
    std::optional<double> hourCost;
    std::optional<qint64> yearsOfExperienceCount;
    std::optional<QString> guideLicence;
    std::optional<QString> tourismProgramFile;
    std::optional<QString> bio;
    std::optional<bool> isRequestAccepted;
    // Carried as received, never parsed.
    std::optional<QString> tourismExpertAreas;
    // Read from and written to "TourismExpertLanguagesData".
    std::optional<Languages> tourismExpertLanguages;
    std::optional<Areas> tourismExpertAreasData;

    static std::optional<TourismExpertProfile> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // Equal values, the shared items compared by what they hold.
    bool operator==(const TourismExpertProfile& other) const;
};
