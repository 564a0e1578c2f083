#pragma once

#include <QString>
#include <optional>

// The person to rate after a trip.
struct PersonModel {
    std::optional<qint64> id;
    std::optional<qint64> reservationId;
    std::optional<QString> profilePhoto;
    std::optional<QString> userName;
    std::optional<double> totalRate;
    std::optional<qint64> tripsCount;
    std::optional<bool> isRateDriver;
    std::optional<QString> phoneKey;
    std::optional<QString> phoneNumber;
    std::optional<QString> email;
};
