/*
 * Declares the reservation record as a value type of optional fields, the enum of its JSON keys,
 * and the conversions between them. The enum and its two lookups deal only in key names and never
 * touch a record's values; fromJson and toJson deal in whole records.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A passenger's reservation with its trip, captain and car, as the passenger's instant
// offer carries it. Every field is optional; a present value of the wrong type fails the
// record. The identity number and the licence photo are kept as sent and never shown.
struct PassengerAddReservationModel {
    // The record's keys, in declaration order.
    enum class CodingKeys {
        // The values number themselves from 0, so inserting a key shifts those after it. The
        // lookups compare enum values and are not affected by such a shift.
        passengerBookedSeats,
        expectedCost,
        sourceCity,
        driverPhoneKey,
        totalCount,
        availableSeat,
        tripId,
        carBrandId,
        fromCaption,
        driverName,
        licencePhoto,
        startTime,
        endDate,
        reservationStatusId,
        reservationId,
        realCost,
        carColorNameLT,
        carModelNameLT,
        distinationCity,
        totalRate,
        carModelId,
        driverIdentityId,
        tripStatusId,
        carColorId,
        paymentType,
        carId,
        carModelName,
        driverProfilePhoto,
        driverPhoneNumber,
        carColorName,
        driverId,
        startDate,
        endTime,
        seatCount,
        carBrandNameLT,
        viewsCount,
        carBrandName,
        toCaption,
        carPlateNumber,
        carImage,
        fromLatitude,
        fromLongitude,
        toLatitude,
        toLongitude,
        tripTypeId,
    };
    // Gives the JSON text of a key, with the capital first letter the record uses:
    // CodingKeys::carId becomes "CarId".
    static QString keyText(CodingKeys key);
    // The key for a text; none for a text outside the list.
    static std::optional<CodingKeys> key(const QString& text);

    // Separate from seatCount and availableSeat, which have keys of their own; nothing in this
    // type checks the three counts against each other.
    std::optional<qint64> passengerBookedSeats;
    std::optional<double> expectedCost;
    std::optional<QString> sourceCity;
    std::optional<QString> driverPhoneKey;
    std::optional<qint64> totalCount;
    std::optional<qint64> availableSeat;
    std::optional<qint64> tripId;
    std::optional<qint64> carBrandId;
    std::optional<QString> fromCaption;
    std::optional<QString> driverName;
    std::optional<QString> licencePhoto;
    std::optional<QString> startTime;
    std::optional<QString> endDate;
    // The reservation and the trip each have a status and an id, all four as plain integers, so
    // take care not to swap them.
    std::optional<qint64> reservationStatusId;
    std::optional<qint64> reservationId;
    std::optional<double> realCost;
    std::optional<QString> carColorNameLT;
    std::optional<QString> carModelNameLT;
    std::optional<QString> distinationCity;
    std::optional<double> totalRate;
    std::optional<qint64> carModelId;
    std::optional<QString> driverIdentityId;
    std::optional<qint64> tripStatusId;
    std::optional<qint64> carColorId;
    // A number here, not the cash-or-wallet flag of DriverReservationsModel; copying one into the
    // other would compile but change its meaning.
    std::optional<qint64> paymentType;
    std::optional<qint64> carId;
    std::optional<QString> carModelName;
    std::optional<QString> driverProfilePhoto;
    std::optional<QString> driverPhoneNumber;
    std::optional<QString> carColorName;
    std::optional<qint64> driverId;
    std::optional<QString> startDate;
    std::optional<QString> endTime;
    std::optional<qint64> seatCount;
    std::optional<QString> carBrandNameLT;
    std::optional<qint64> viewsCount;
    std::optional<QString> carBrandName;
    std::optional<QString> toCaption;
    std::optional<QString> carPlateNumber;
    std::optional<QString> carImage;
    // Test both halves of a point before using it, since each coordinate can be missing on its
    // own.
    std::optional<double> fromLatitude;
    std::optional<double> fromLongitude;
    std::optional<double> toLatitude;
    std::optional<double> toLongitude;
    std::optional<qint64> tripTypeId;

    static std::optional<PassengerAddReservationModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // Compares all fields, doubles exactly, so costs that differ only by rounding make two records
    // unequal.
    bool operator==(const PassengerAddReservationModel&) const = default;
};
