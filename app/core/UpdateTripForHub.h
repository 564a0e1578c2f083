#pragma once

#include "rides/core/TripCostCalculatorResponse.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <optional>

// A change of a trip pushed by the realtime hub: status, the captain's arrival and
// the cost breakdown. Every field is optional.
struct UpdateTripForHub {
    std::optional<double> arrivedLongitude;
    std::optional<qint64> tripId;
    std::optional<double> arrivedLatitude;
    std::optional<bool> isDriverArrived;
    std::optional<TripCostCalculatorResponse> tripCostCalculatorResponse;
    std::optional<QString> arrivedDate;
    std::optional<qint64> tripStatusId;

    static std::optional<UpdateTripForHub> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const UpdateTripForHub&) const = default;
};
Q_DECLARE_METATYPE(UpdateTripForHub)
