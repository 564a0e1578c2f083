#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// The carpool summary of a route search: the seat price range and the number of trips.
// Every field is optional; a present value of the wrong type fails the record.
struct CarPoolingSearchResponse {
    std::optional<double> lowSeatCost;
    std::optional<double> highSeatCost;
    std::optional<qint64> tripsCount;

    static std::optional<CarPoolingSearchResponse> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // "CarpoolingLowSeatCost", "CarpoolingHighSeatCost", "CarpoolingTripsCount"; an absent
    // field is an invalid value, which the analytics filter drops.
    QVariantMap analyticsProperties() const;

    bool operator==(const CarPoolingSearchResponse&) const = default;
};
