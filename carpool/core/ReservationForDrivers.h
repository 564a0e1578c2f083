#pragma once

#include "platform/PriceModel.h"
#include "tourism/core/ReservationTourismRoutes.h"
#include "trips/core/PersonModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One passenger's reservation on a trip, as the trip record nests it: every
// reservation of a captain's trip ("ReservationForDrivers") or the signed-in
// passenger's own one ("Reservation").
struct ReservationForDrivers {
    std::optional<QString> passengerProfilePhoto;
    std::optional<QString> passengerEmail;
    std::optional<QList<ReservationTourismRoutes>> reservationTourismRoutes;
    std::optional<QString> passengerName;
    std::optional<QString> passengerPhoneKey;
    std::optional<qint64> statusId;
    std::optional<QString> passengerPhoneNumber;
    std::optional<qint64> seatCount;
    std::optional<bool> paymentType;
    std::optional<double> totalRate;
    std::optional<QString> passengerIdentityId;
    std::optional<qint64> totalCount;
    std::optional<qint64> id;
    std::optional<bool> ratedByDriver;
    std::optional<qint64> passengerId;
    std::optional<qint64> tripId;
    std::optional<double> seatsCostWithoutCoupon;
    std::optional<double> seatsCost;
    std::optional<double> cancelationCost;
    std::optional<double> costOfWaitting;
    std::optional<QString> coupon;
    std::optional<double> couponValue;
    std::optional<bool> isPercentageCoupon;
    std::optional<QString> statusName;
    std::optional<QString> statusNameLT;
    std::optional<QString> statusColor;

    static std::optional<ReservationForDrivers> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // [status,] seats, payment, then the price rows; isFullCar for every trip type
    // but carpooling.
    QList<PriceModel> billRows(bool isFullCar, bool showsCoupon) const;
    // "payment_type": Cash when paymentType is true, Wallet otherwise.
    PriceModel paymentRow() const;
    // The passenger as the person the captain rates; none without a reservation id.
    std::optional<PersonModel> passengerInfo() const;
    // Key, one space, number; the space is always there.
    QString fullPhoneNumber() const;

    bool operator==(const ReservationForDrivers&) const = default;
};
