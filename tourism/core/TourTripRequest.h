#pragma once

#include "tourism/core/TourismRouteModel.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The tour booking request of the guide details step, shared (std::shared_ptr) with
// the pickup step. Only tourismExpertId (the guide's user id) and tours are filled in
// the booking; the rest travels in the parameters.
class TourTripRequest {
public:
    std::optional<qint64> tourismExpertId;
    QList<TourismRouteModel> tours;
    std::optional<QString> startDateTime;
    std::optional<QString> fromCaption;
    std::optional<double> fromLatitude;
    std::optional<double> fromLongitude;
    std::optional<qint64> seatCount;
    std::optional<bool> isCash;
    std::optional<QDateTime> startDate;
    std::optional<QString> dateString;
    std::optional<QString> serverDate;

    // The seven coded keys; nothing when a present one has the wrong type.
    static std::shared_ptr<TourTripRequest> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
