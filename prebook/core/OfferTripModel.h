#pragma once

#include "carpool/core/PassengerAddReservationModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The passenger's own instant trip offer as the server describes it back to him, with
// the reservation once a captain took it. Strict: a present key of the wrong type fails
// the record; "TotalRate" and "DriverCurrentLongitude" must be there.
struct OfferTripModel {
    std::optional<qint64> id;
    std::optional<QString> fromCaption;
    std::optional<QString> toCaption;
    std::optional<QString> sourceCity;
    std::optional<QString> distinationCity;
    std::optional<double> fromLatitude;
    std::optional<double> fromLongitude;
    std::optional<double> toLatitude;
    std::optional<double> toLongitude;
    std::optional<QString> startDate;
    std::optional<QString> startTime;
    std::optional<QString> endDate;
    std::optional<QString> endTime;
    std::optional<double> expectedDistance;
    std::optional<double> expectedCost;
    std::optional<double> realCost;
    std::optional<double> realCostWithoutCommission;
    std::optional<qint64> seatCount;
    std::optional<QString> description;
    std::optional<qint64> userId;
    std::optional<qint64> offerTripStatusId;
    std::optional<qint64> tripTypeId;
    std::optional<QString> creationDate;
    std::optional<bool> paymentType; // true for cash
    std::optional<QString> reservationId;
    std::optional<PassengerAddReservationModel> reservation;
    std::optional<QString> passengerName;
    std::optional<QString> passengerImage;
    double passengerRate = 0; // "TotalRate"
    std::optional<double> durationInSeconds;
    double driverCurrentLongitude = 0;
    std::optional<double> driverCurrentLatitude;
    std::optional<double> couponValue;

    static std::optional<OfferTripModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const OfferTripModel&) const = default;
};
