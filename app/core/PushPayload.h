#pragma once

#include "trips/core/TripModel.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// The reservation part of a launch push.
struct LaunchPushReservation {
    bool isPassenger = false;
    std::optional<qint64> reservationId;
    std::optional<QString> driverName;
    std::optional<QString> driverImage;
    std::optional<qint64> tripTypeId;
    std::optional<double> tripCost;
    std::optional<double> couponValue;

    bool operator==(const LaunchPushReservation&) const = default;
};

// What the push that launched the app says: the trip mapped from the one-key record
// {"Id": n}, the reservation and the type code.
struct LaunchPushResult {
    std::optional<TripModel> trip;
    std::optional<LaunchPushReservation> reservation;
    std::optional<qint64> notificationType;
};

// Reads the values of a push's payload.
class PushPayload {
public:
    static LaunchPushResult parse(const QVariantMap& payload);
    // A whole number given as a JSON number or as decimal text with an optional sign.
    static std::optional<qint64> integerValue(const QVariant& value);
};
