#pragma once

#include "auth/core/UserModel.h"
#include "cars/core/CarsModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// One captain's offer on a prebooked trip as the route search answer lists it.
// Every field is optional; a present value of the wrong type fails the record.
struct PrebookOfferModel {
    std::optional<qint64> id;
    std::optional<qint64> driverId;
    std::optional<qint64> carId;
    std::optional<double> offerCost;
    std::optional<qint64> bagsCount;
    std::optional<qint64> seatsCount;
    std::optional<QString> creationDate;
    std::optional<qint64> prebookingOfferStatusId;
    std::optional<qint64> prebookingTripId;
    std::optional<UserModel> driver;
    std::optional<double> offerCostWithCommission;
    std::optional<CarsModel> car;

    static std::optional<PrebookOfferModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const PrebookOfferModel&) const = default;
};
