#pragma once

#include "carpool/core/CarPoolingSearchResponse.h"
#include "prebook/core/PrebookTripModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// A route search's answer: the carpool summary and the prebooked full-car trip proposed instead.
// Every field is optional; a present value of the wrong type fails the record.
struct PrebookingAndCarboolingTripsModel {
    std::optional<CarPoolingSearchResponse> carPoolingSearchResponse;
    std::optional<PrebookTripModel> prebookingTrip;

    static std::optional<PrebookingAndCarboolingTripsModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const PrebookingAndCarboolingTripsModel&) const = default;
};
