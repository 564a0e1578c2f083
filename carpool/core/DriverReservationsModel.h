/*
 * Declares a plain value type whose fields are all optional, with a pair of conversions from and
 * to JSON and a field-by-field comparison.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A passenger's reservation in the shorter form of the older trip records.
struct DriverReservationsModel {
    std::optional<QString> passengerPhoneNumber;
    // The reservation's own id is held apart from the trip's and the passenger's; all three are
    // plain 64-bit integers, so the compiler won't catch a mix-up.
    std::optional<qint64> id;
    std::optional<qint64> tripId;
    std::optional<qint64> statusId;
    std::optional<double> totalRate;
    std::optional<bool> ratedByDriver;
    std::optional<qint64> passengerId;
    // true: cash, false: wallet.
    std::optional<bool> paymentType;
    std::optional<qint64> seatCount;
    std::optional<QString> passengerName;
    std::optional<qint64> totalCount;
    std::optional<QString> passengerProfilePhoto;
    std::optional<QString> passengerIdentityId;
    std::optional<QString> passengerPhoneKey;

    static std::optional<DriverReservationsModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // An unset field equals only another unset one: a seatCount of 0 and a missing seatCount make
    // two records differ.
    bool operator==(const DriverReservationsModel&) const = default;
};
