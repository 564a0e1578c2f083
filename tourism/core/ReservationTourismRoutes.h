/*
 * Holds one reserved place as plain optional values, with JSON conversion and equality.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A tourism place as stored with a booked reservation.
struct ReservationTourismRoutes {
    std::optional<QString> tourismRouteName;
    std::optional<QString> creationDate;
    std::optional<qint64> tourismRouteId;
    std::optional<qint64> id;
    std::optional<qint64> reservationId;
    std::optional<double> price;
    std::optional<QString> tourismRouteNameLT;
    std::optional<QString> tourismRouteDescription;
    std::optional<QString> tourismRouteDescriptionLT;
    std::optional<QString> tourismRouteImage;
    std::optional<double> latitude;
    std::optional<double> longitude;

    static std::optional<ReservationTourismRoutes> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // Compares all members in turn. Two absent values are equal, but an absent price differs from
    // a price of 0. Doubles are compared exactly, without a tolerance.
    bool operator==(const ReservationTourismRoutes&) const = default;
};
