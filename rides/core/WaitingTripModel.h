#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <optional>

// A trip alert: a route the passenger asked to be told about. The server sends the
// coordinates in single precision; every field is optional.
struct WaitingTripModel {
    std::optional<float> toLongitude;
    std::optional<float> fromLongitude;
    std::optional<float> toLatitude;
    std::optional<qint64> id;
    std::optional<float> fromLatitude;

    static std::optional<WaitingTripModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const WaitingTripModel&) const = default;
};
