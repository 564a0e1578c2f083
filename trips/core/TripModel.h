/*
 * Holds one trip as a flat set of independent optionals, so a record can be as sparse as a lone id
 * or carry the driver, car and reservations nested inside it. Absence is kept apart from zero,
 * false and empty text, and readers choose their own fallback. Status and type stay plain numbers
 * here, and TripStatuses and TripTypes give them meaning.
 */
#pragma once

#include "auth/core/UserModel.h"
#include "carpool/core/DriverReservationsModel.h"
#include "cars/core/CarsModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The older flat trip record, read leniently (the push parser makes one from
// {"Id": n}): a missing key, or a value of another type, leaves its field absent and
// nothing fails. The captain and each reservation are taken only when their own
// reader takes them, and so is the car.
struct TripModel {
    std::optional<qint64> expectedCost;
    std::optional<UserModel> driver;
    std::optional<qint64> availableSeat;
    std::optional<QString> fromCaption;
    std::optional<QString> endDate;
    // Kept apart from tripId below: neither field stands in for the other here, so a reader must
    // pick the one it needs.
    std::optional<qint64> id;
    std::optional<QString> startTime;
    std::optional<QList<DriverReservationsModel>> reservations;
    std::optional<double> realCost;
    std::optional<bool> is3PassengerBack;
    std::optional<bool> startWithoutRestrictions;
    std::optional<QString> distinationCity;
    std::optional<double> expectedDistance;
    // A raw number, so an id outside 1 to 7 can be held here; TripStatuses::fromRawValue turns
    // such an id into none.
    std::optional<qint64> tripStatusId;
    std::optional<qint64> carId;
    std::optional<QString> description;
    std::optional<QString> endTime;
    std::optional<qint64> seatCount;
    std::optional<QString> toCaption;
    std::optional<qint64> viewsCount;
    std::optional<QString> startDate;
    std::optional<qint64> driverId;
    std::optional<qint64> totalCount;
    std::optional<qint64> carBrandId;
    std::optional<QString> driverName;
    std::optional<QString> carModelNameLT;
    std::optional<QString> carColorNameLT;
    std::optional<double> totalRate;
    std::optional<qint64> carModelId;
    std::optional<qint64> carColorId;
    std::optional<QString> carModelName;
    std::optional<QString> driverProfilePhoto;
    std::optional<QString> carColorName;
    std::optional<QString> carBrandNameLT;
    std::optional<QString> carBrandName;
    std::optional<CarsModel> car;
    std::optional<qint64> passengerBookedSeats;
    std::optional<qint64> reservationStatusId;
    std::optional<qint64> reservationId;
    std::optional<QString> driverPhoneNumber;
    std::optional<qint64> tripCount;
    std::optional<QString> driverIdentityId;
    std::optional<double> realCostWithoutCommission;
    std::optional<QString> driverPhoneKey;
    std::optional<qint64> tripId;
    // Also raw: TripTypes::ruleType reads both an absent id and an unlisted one, such as 9, as
    // carpooling.
    std::optional<qint64> tripTypeId;
    std::optional<double> fromLatitude;
    std::optional<double> toLatitude;
    std::optional<double> toLongitude;
    std::optional<double> fromLongitude;
    std::optional<QString> arrivedDate;
    std::optional<double> arrivedLongitude;
    std::optional<double> arrivedLatitude;
    std::optional<bool> isDriverArrived;
    std::optional<double> couponValue;

    // Returns a plain record, not an optional, so a caller has to test the fields it depends on.
    static TripModel map(const QJsonValue& json);

    // Compares member by member, so a newly added field joins in by itself, but its type needs its
    // own equality. An absent seat count differs from a count of 0.
    bool operator==(const TripModel&) const = default;
};
