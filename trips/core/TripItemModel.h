/*
 * Describes a ride row as flat optionals, so a key that was not sent can be told from a zero, a
 * false or an empty text. fromJson and toJson map each member to one JSON key, and most members
 * differ from their key only in the first letter's case.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One row of the passenger's current and previous rides lists. Every field is
// optional; a present value of the wrong type fails the row (and its page).
struct TripItemModel {
    std::optional<QString> tripStatusColor;
    std::optional<QString> carCategoryImage;
    std::optional<QString> toCaption;
    std::optional<QString> fromCaption;
    // Mapped to the key TripStatusName, without the EN; the brand, model and color names ending in
    // EN do the same.
    std::optional<QString> tripStatusNameEN;
    std::optional<QString> driverIdentityId;
    std::optional<double> transportAuthorityFee;
    std::optional<double> realCost;
    std::optional<double> expectedCost;
    std::optional<double> toLatitude;
    std::optional<QString> carModelNameLT;
    std::optional<QString> endDate;
    // A flag and not an id: the JSON value has to be true or false.
    std::optional<bool> paymentType;
    std::optional<QString> coupon;
    std::optional<qint64> tripId;
    std::optional<qint64> tripTypeId;
    std::optional<double> fromLatitude;
    std::optional<QString> carImage;
    std::optional<qint64> driverId;
    std::optional<QString> carBrandNameEN;
    std::optional<QString> driverProfilePhoto;
    std::optional<qint64> reservationStatusId;
    std::optional<QString> carColorNameEN;
    std::optional<QString> carPlateNumber;
    // Spelled as its JSON key is.
    std::optional<QString> distinationCity;
    std::optional<QString> tripStatusNameLT;
    std::optional<QString> driverPhoneKey;
    std::optional<QString> driverName;
    std::optional<QString> startDate;
    std::optional<qint64> carModelId;
    std::optional<qint64> availableSeat;
    std::optional<double> toLongitude;
    std::optional<double> minimumPay;
    std::optional<double> viewsCount;
    std::optional<double> totalCount;
    std::optional<QString> driverPhoneNumber;
    std::optional<qint64> tripStatusId;
    std::optional<qint64> passengerBookedSeats;
    std::optional<double> fromLongitude;
    std::optional<qint64> seatCount;
    std::optional<qint64> totalRate;
    std::optional<double> couponValue;
    std::optional<QString> carColorNameLT;
    std::optional<qint64> carColorId;
    std::optional<QString> sourceCity;
    // Float, where the other amounts are double, so a value such as 0.1 does not survive a round
    // trip unchanged.
    std::optional<float> airportAdditionalFees;
    std::optional<qint64> carBrandId;
    std::optional<QString> licencePhoto;
    std::optional<QString> carBrandNameLT;
    std::optional<QString> carModelNameEN;
    std::optional<qint64> reservationId;
    std::optional<double> vATPercentage;
    std::optional<double> percentage;
    std::optional<qint64> carId;
    std::optional<double> captainPounce;

    // Returns either a complete read or nullopt; a row whose keys are merely missing still
    // succeeds, with those members empty.
    static std::optional<TripItemModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // Exact member-wise comparison, in which an absent value equals only another absent value.
    bool operator==(const TripItemModel&) const = default;
};
