#pragma once

#include "trips/core/TripDriverModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The offer as the four offer actions answer it. The app reads none of it: any 200
// reply means the action was done.
struct PrebookingOffers {
    std::optional<qint64> passengerId;
    std::optional<double> offerCost;
    std::optional<qint64> id;
    std::optional<qint64> tripId;
    std::optional<qint64> carId;
    std::optional<QString> creationDate;
    std::optional<qint64> prebookingOfferStatusId;
    std::optional<qint64> driverId;
    std::optional<TripDriverModel> driver;
    std::optional<double> offerCostWithCommission;

    static std::optional<PrebookingOffers> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const PrebookingOffers&) const = default;
};
