#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>
#include <optional>

// The person to rate after a trip: the captain (isRateDriver) when a passenger
// rates, a passenger when the captain rates.
struct PersonModel {
    std::optional<qint64> id;
    qint64 reservationId = 0;
    std::optional<QString> profilePhoto;
    std::optional<QString> userName;
    std::optional<double> totalRate;
    std::optional<qint64> tripsCount;
    bool isRateDriver = false;
    std::optional<QString> phoneKey;
    std::optional<QString> phoneNumber;
    std::optional<QString> email;

    // The rated person's analytics entries, under the captain's or the passenger's
    // keys; absent values are invalid QVariants.
    QVariantMap driverAnalyticsProperties() const;
    QVariantMap passengerAnalyticsProperties() const;

    bool operator==(const PersonModel&) const = default;
};
