#pragma once

#include "trips/core/TripDriverModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A captain's price offer on a prebooked trip, as the trip record nests it.
struct PrebookingOffer {
    std::optional<qint64> id;
    std::optional<qint64> carId;
    std::optional<qint64> driverId;
    std::optional<double> offerCost;
    std::optional<double> offerCostWithCommission;
    std::optional<QString> creationDate;
    std::optional<qint64> prebookingOfferStatusId;
    std::optional<qint64> tripId;
    std::optional<qint64> passengerId;
    std::optional<QString> prebookingOfferStatusNameLT;
    std::optional<QString> prebookingOfferStatusNameEN;
    std::optional<TripDriverModel> driver;

    static std::optional<PrebookingOffer> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // The status name in the layout's language; empty when that one is missing.
    QString statusName() const;

    bool operator==(const PrebookingOffer&) const = default;
};
