#pragma once

#include "auth/core/UserModel.h"
#include "carpool/core/DriverReservationsModel.h"
#include "cars/core/CarsModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One trip in the server's wide shape, with the captain as a full user record.
// Every field is optional; a present value of the wrong type fails the record.
struct TripDetailsModel {
    std::optional<double> consumerCommissionValueAmount;
    std::optional<QString> consumerCommissionNameEN;
    std::optional<QString> consumerCommissionNameLT;
    std::optional<qint64> consumerCommissionId;
    std::optional<double> expectedCost;
    std::optional<UserModel> driver;
    std::optional<qint64> availableSeat;
    std::optional<QString> fromCaption;
    std::optional<qint64> durationInSeconds;
    std::optional<QString> endDate;
    std::optional<qint64> id;
    std::optional<QString> startTime;
    // An empty list differs from an absent one and is written back as [].
    std::optional<QList<DriverReservationsModel>> reservations;
    std::optional<double> realCost;
    std::optional<double> realCostWithoutCommission;
    std::optional<double> captainPounce;
    std::optional<bool> is3PassengerBack;
    std::optional<QString> distinationCity;
    std::optional<double> fromLatitude;
    std::optional<float> expectedDistance;
    std::optional<double> toLatitude;
    std::optional<qint64> tripStatusId;
    std::optional<qint64> carId;
    std::optional<double> fromLongitude;
    std::optional<QString> description;
    std::optional<double> toLongitude;
    std::optional<QString> endTime;
    std::optional<qint64> seatCount;
    std::optional<QString> toCaption;
    std::optional<CarsModel> car;
    std::optional<qint64> viewsCount;
    std::optional<QString> sourceCity;
    std::optional<QString> startDate;
    std::optional<qint64> driverId;
    std::optional<qint64> tripTypeId;
    std::optional<double> couponValue;
    std::optional<double> minimumPay;
    std::optional<double> percentage;
    std::optional<double> vATPercentage;
    std::optional<double> airportAdditionalFees;
    std::optional<double> transportAuthorityFee;

    static std::optional<TripDetailsModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // The commission name in the layout's language; empty when that one is missing.
    QString consumerCommissionName() const;

    bool operator==(const TripDetailsModel&) const = default;
};
