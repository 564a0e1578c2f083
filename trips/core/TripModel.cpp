/*
 * Reads a trip leniently from JSON: map returns a TripModel whatever it is given, and a value that
 * cannot be used leaves its own field empty without failing the rest. Texts and integers go
 * through MappedValue, while the local helpers handle fractions, booleans and the reservation
 * list. Nested driver, car and reservation records are delegated to their own fromJson. Because
 * there is no failure result, callers have to look at the fields they need.
 */
#include "trips/core/TripModel.h"

#include "net/MappedValue.h"

#include <QJsonArray>

namespace {
std::optional<double> real(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

// Accepts only true and false. A 1 or the string "true" leaves the field empty instead of being
// read as either value.
std::optional<bool> flag(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

// Tells a missing list from an empty one: null, a missing key or a non-array gives nullopt, while
// [] gives an empty list.
std::optional<QList<DriverReservationsModel>> readReservations(
    const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    if (!v.isArray())
        return std::nullopt;
    QList<DriverReservationsModel> out;
    for (const QJsonValue& item : v.toArray()) {
        // An unreadable entry is skipped and the others keep their order, so three entries with a
        // bad second one give a list of two. The list's size can therefore be below the number of
        // entries sent.
        if (std::optional<DriverReservationsModel> r = DriverReservationsModel::fromJson(item))
            out.append(*r);
    }
    return out;
}
} // namespace

TripModel TripModel::map(const QJsonValue& json)
{
    // toObject gives an empty object for anything that is not one, so null or an array leads to
    // lookups that find nothing and not to an error.
    const QJsonObject o = json.toObject();
    TripModel t;
    t.expectedCost = MappedValue::integer(o, QStringLiteral("ExpectedCost"));
    // The nested driver record and the flat driver fields further down, such as DriverName, are
    // read independently; neither fills in for the other.
    t.driver = UserModel::fromJson(o.value(QStringLiteral("Driver")));
    t.availableSeat = MappedValue::integer(o, QStringLiteral("AvailableSeat"));
    t.fromCaption = MappedValue::string(o, QStringLiteral("FromCaption"));
    t.endDate = MappedValue::string(o, QStringLiteral("EndDate"));
    t.id = MappedValue::integer(o, QStringLiteral("Id"));
    t.startTime = MappedValue::string(o, QStringLiteral("StartTime"));
    t.reservations = readReservations(o, QStringLiteral("Reservations"));
    t.realCost = real(o, QStringLiteral("RealCost"));
    t.is3PassengerBack = flag(o, QStringLiteral("Is3PassengerBack"));
    t.startWithoutRestrictions = flag(o, QStringLiteral("StartWithoutRestrictions"));
    t.distinationCity = MappedValue::string(o, QStringLiteral("DistinationCity"));
    t.expectedDistance = real(o, QStringLiteral("ExpectedDistance"));
    t.tripStatusId = MappedValue::integer(o, QStringLiteral("TripStatusId"));
    t.carId = MappedValue::integer(o, QStringLiteral("CarId"));
    t.description = MappedValue::string(o, QStringLiteral("Description"));
    t.endTime = MappedValue::string(o, QStringLiteral("EndTime"));
    t.seatCount = MappedValue::integer(o, QStringLiteral("SeatCount"));
    t.toCaption = MappedValue::string(o, QStringLiteral("ToCaption"));
    t.viewsCount = MappedValue::integer(o, QStringLiteral("ViewsCount"));
    t.startDate = MappedValue::string(o, QStringLiteral("StartDate"));
    t.driverId = MappedValue::integer(o, QStringLiteral("DriverId"));
    t.totalCount = MappedValue::integer(o, QStringLiteral("TotalCount"));
    t.carBrandId = MappedValue::integer(o, QStringLiteral("CarBrandId"));
    t.driverName = MappedValue::string(o, QStringLiteral("DriverName"));
    // The LT names have keys of their own beside the unsuffixed ones, and no fallback between the
    // two is made here.
    t.carModelNameLT = MappedValue::string(o, QStringLiteral("CarModelNameLT"));
    t.carColorNameLT = MappedValue::string(o, QStringLiteral("CarColorNameLT"));
    t.totalRate = real(o, QStringLiteral("TotalRate"));
    t.carModelId = MappedValue::integer(o, QStringLiteral("CarModelId"));
    t.carColorId = MappedValue::integer(o, QStringLiteral("CarColorId"));
    t.carModelName = MappedValue::string(o, QStringLiteral("CarModelName"));
    t.driverProfilePhoto = MappedValue::string(o, QStringLiteral("DriverProfilePhoto"));
    t.carColorName = MappedValue::string(o, QStringLiteral("CarColorName"));
    t.carBrandNameLT = MappedValue::string(o, QStringLiteral("CarBrandNameLT"));
    t.carBrandName = MappedValue::string(o, QStringLiteral("CarBrandName"));
    // A car that does not read as a car record is left out, as the other mapped fields are.
    t.car = o.value(QStringLiteral("Car")).isObject()
        ? CarsModel::fromJson(o.value(QStringLiteral("Car")))
        : std::nullopt;
    t.passengerBookedSeats = MappedValue::integer(o, QStringLiteral("PassengerBookedSeats"));
    t.reservationStatusId = MappedValue::integer(o, QStringLiteral("ReservationStatusId"));
    t.reservationId = MappedValue::integer(o, QStringLiteral("ReservationId"));
    t.driverPhoneNumber = MappedValue::string(o, QStringLiteral("DriverPhoneNumber"));
    t.tripCount = MappedValue::integer(o, QStringLiteral("TripCount"));
    t.driverIdentityId = MappedValue::string(o, QStringLiteral("DriverIdentityId"));
    t.realCostWithoutCommission = real(o, QStringLiteral("RealCostWithoutCommission"));
    t.driverPhoneKey = MappedValue::string(o, QStringLiteral("DriverPhoneKey"));
    // Separate from Id above: both keys are mapped as they come, and a record with only one of
    // them leaves the other field empty.
    t.tripId = MappedValue::integer(o, QStringLiteral("TripId"));
    t.tripTypeId = MappedValue::integer(o, QStringLiteral("TripTypeId"));
    t.fromLatitude = real(o, QStringLiteral("FromLatitude"));
    t.toLatitude = real(o, QStringLiteral("ToLatitude"));
    t.toLongitude = real(o, QStringLiteral("ToLongitude"));
    t.fromLongitude = real(o, QStringLiteral("FromLongitude"));
    t.arrivedDate = MappedValue::string(o, QStringLiteral("ArrivedDate"));
    t.arrivedLongitude = real(o, QStringLiteral("ArrivedLongitude"));
    t.arrivedLatitude = real(o, QStringLiteral("ArrivedLatitude"));
    // An absent flag stays empty, which is distinct from a false sent by the server.
    t.isDriverArrived = flag(o, QStringLiteral("IsDriverArrived"));
    t.couponValue = real(o, QStringLiteral("CouponValue"));
    return t;
}
