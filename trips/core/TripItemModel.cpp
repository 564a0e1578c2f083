/*
 * Translates one flat ride row between the server's JSON and TripItemModel, one key to one field
 * in each direction. Trip, car, captain and reservation details all sit side by side in the same
 * object, so nothing here descends into nested records. Reading is all or nothing: one JsonReader
 * serves every key and its state is checked once at the end. Writing goes through a JsonWriter
 * with the same set of keys, so the two lists have to be kept in step.
 */
#include "trips/core/TripItemModel.h"

#include "net/JsonReader.h"

namespace {
// Narrows a number to float and leaves an absent one absent. Most decimal fractions are rounded:
// 0.1 becomes about 0.1000000015, while 17.25 is kept exactly.
std::optional<float> single(const std::optional<double>& v)
{
    return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
}

std::optional<double> widened(const std::optional<float>& v)
{
    return v ? std::optional<double>(*v) : std::nullopt;
}
} // namespace

// Collects the fields into a local row and hands it out only if the reader is still ok after the
// last key. The order of the reads does not matter to the result, but each must come before that
// check.
std::optional<TripItemModel> TripItemModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TripItemModel out;
    out.tripStatusColor = r.string(QStringLiteral("TripStatusColor"));
    out.carCategoryImage = r.string(QStringLiteral("CarCategoryImage"));
    out.toCaption = r.string(QStringLiteral("ToCaption"));
    out.fromCaption = r.string(QStringLiteral("FromCaption"));
    // The English name comes from the key without a suffix, while the other language has its own
    // key ending in LT. The brand, model and color names below follow the same pattern, so looking
    // for a key ending in EN would find nothing.
    out.tripStatusNameEN = r.string(QStringLiteral("TripStatusName"));
    out.driverIdentityId = r.string(QStringLiteral("DriverIdentityId"));
    out.transportAuthorityFee = r.number(QStringLiteral("TransportAuthorityFee"));
    out.realCost = r.number(QStringLiteral("RealCost"));
    out.expectedCost = r.number(QStringLiteral("ExpectedCost"));
    out.toLatitude = r.number(QStringLiteral("ToLatitude"));
    out.carModelNameLT = r.string(QStringLiteral("CarModelNameLT"));
    out.endDate = r.string(QStringLiteral("EndDate"));
    // Read as a boolean, so a number or a string under this key is a wrong type and fails the row.
    out.paymentType = r.boolean(QStringLiteral("PaymentType"));
    out.coupon = r.string(QStringLiteral("Coupon"));
    out.tripId = r.integer64(QStringLiteral("TripId"));
    out.tripTypeId = r.integer64(QStringLiteral("TripTypeId"));
    out.fromLatitude = r.number(QStringLiteral("FromLatitude"));
    out.carImage = r.string(QStringLiteral("CarImage"));
    out.driverId = r.integer64(QStringLiteral("DriverId"));
    out.carBrandNameEN = r.string(QStringLiteral("CarBrandName"));
    out.driverProfilePhoto = r.string(QStringLiteral("DriverProfilePhoto"));
    out.reservationStatusId = r.integer64(QStringLiteral("ReservationStatusId"));
    out.carColorNameEN = r.string(QStringLiteral("CarColorName"));
    out.carPlateNumber = r.string(QStringLiteral("CarPlateNumber"));
    // The key's spelling is part of the JSON format and is repeated in toJson; correcting it on
    // this side alone would stop the field from being found.
    out.distinationCity = r.string(QStringLiteral("DistinationCity"));
    out.tripStatusNameLT = r.string(QStringLiteral("TripStatusNameLT"));
    out.driverPhoneKey = r.string(QStringLiteral("DriverPhoneKey"));
    out.driverName = r.string(QStringLiteral("DriverName"));
    out.startDate = r.string(QStringLiteral("StartDate"));
    out.carModelId = r.integer64(QStringLiteral("CarModelId"));
    out.availableSeat = r.integer64(QStringLiteral("AvailableSeat"));
    out.toLongitude = r.number(QStringLiteral("ToLongitude"));
    out.minimumPay = r.number(QStringLiteral("MinimumPay"));
    // This count and TotalCount are read as plain numbers into doubles, unlike the seat counts,
    // which are read as 64-bit integers.
    out.viewsCount = r.number(QStringLiteral("ViewsCount"));
    out.totalCount = r.number(QStringLiteral("TotalCount"));
    out.driverPhoneNumber = r.string(QStringLiteral("DriverPhoneNumber"));
    out.tripStatusId = r.integer64(QStringLiteral("TripStatusId"));
    out.passengerBookedSeats = r.integer64(QStringLiteral("PassengerBookedSeats"));
    out.fromLongitude = r.number(QStringLiteral("FromLongitude"));
    out.seatCount = r.integer64(QStringLiteral("SeatCount"));
    out.totalRate = r.integer64(QStringLiteral("TotalRate"));
    out.couponValue = r.number(QStringLiteral("CouponValue"));
    out.carColorNameLT = r.string(QStringLiteral("CarColorNameLT"));
    out.carColorId = r.integer64(QStringLiteral("CarColorId"));
    out.sourceCity = r.string(QStringLiteral("SourceCity"));
    // The one amount held in single precision; the other fees and costs in this row stay double.
    out.airportAdditionalFees = single(r.number(QStringLiteral("AirportAdditionalFees")));
    out.carBrandId = r.integer64(QStringLiteral("CarBrandId"));
    out.licencePhoto = r.string(QStringLiteral("LicencePhoto"));
    out.carBrandNameLT = r.string(QStringLiteral("CarBrandNameLT"));
    out.carModelNameEN = r.string(QStringLiteral("CarModelName"));
    // The reservation's id is separate from TripId above, and neither stands in for the other when
    // one is absent.
    out.reservationId = r.integer64(QStringLiteral("ReservationId"));
    out.vATPercentage = r.number(QStringLiteral("VATPercentage"));
    out.percentage = r.number(QStringLiteral("Percentage"));
    out.carId = r.integer64(QStringLiteral("CarId"));
    out.captainPounce = r.number(QStringLiteral("CaptainPounce"));
    // A single failure gives up the whole row, even when the other keys were read.
    if (!r.ok())
        return std::nullopt;
    return out;
}

// Writes the row back under the keys that fromJson reads. A field added to the struct needs a line
// in both methods, or it is dropped in one direction without any error.
QJsonObject TripItemModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("TripStatusColor"), tripStatusColor);
    w.put(QStringLiteral("CarCategoryImage"), carCategoryImage);
    w.put(QStringLiteral("ToCaption"), toCaption);
    w.put(QStringLiteral("FromCaption"), fromCaption);
    // Written without a suffix, matching the read; the EN in the member's name never reaches the
    // JSON.
    w.put(QStringLiteral("TripStatusName"), tripStatusNameEN);
    w.put(QStringLiteral("DriverIdentityId"), driverIdentityId);
    w.put(QStringLiteral("TransportAuthorityFee"), transportAuthorityFee);
    w.put(QStringLiteral("RealCost"), realCost);
    w.put(QStringLiteral("ExpectedCost"), expectedCost);
    w.put(QStringLiteral("ToLatitude"), toLatitude);
    w.put(QStringLiteral("CarModelNameLT"), carModelNameLT);
    w.put(QStringLiteral("EndDate"), endDate);
    w.put(QStringLiteral("PaymentType"), paymentType);
    w.put(QStringLiteral("Coupon"), coupon);
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("TripTypeId"), tripTypeId);
    w.put(QStringLiteral("FromLatitude"), fromLatitude);
    w.put(QStringLiteral("CarImage"), carImage);
    w.put(QStringLiteral("DriverId"), driverId);
    w.put(QStringLiteral("CarBrandName"), carBrandNameEN);
    w.put(QStringLiteral("DriverProfilePhoto"), driverProfilePhoto);
    w.put(QStringLiteral("ReservationStatusId"), reservationStatusId);
    w.put(QStringLiteral("CarColorName"), carColorNameEN);
    w.put(QStringLiteral("CarPlateNumber"), carPlateNumber);
    w.put(QStringLiteral("DistinationCity"), distinationCity);
    w.put(QStringLiteral("TripStatusNameLT"), tripStatusNameLT);
    w.put(QStringLiteral("DriverPhoneKey"), driverPhoneKey);
    w.put(QStringLiteral("DriverName"), driverName);
    w.put(QStringLiteral("StartDate"), startDate);
    w.put(QStringLiteral("CarModelId"), carModelId);
    w.put(QStringLiteral("AvailableSeat"), availableSeat);
    w.put(QStringLiteral("ToLongitude"), toLongitude);
    w.put(QStringLiteral("MinimumPay"), minimumPay);
    w.put(QStringLiteral("ViewsCount"), viewsCount);
    w.put(QStringLiteral("TotalCount"), totalCount);
    w.put(QStringLiteral("DriverPhoneNumber"), driverPhoneNumber);
    w.put(QStringLiteral("TripStatusId"), tripStatusId);
    w.put(QStringLiteral("PassengerBookedSeats"), passengerBookedSeats);
    w.put(QStringLiteral("FromLongitude"), fromLongitude);
    w.put(QStringLiteral("SeatCount"), seatCount);
    w.put(QStringLiteral("TotalRate"), totalRate);
    w.put(QStringLiteral("CouponValue"), couponValue);
    w.put(QStringLiteral("CarColorNameLT"), carColorNameLT);
    w.put(QStringLiteral("CarColorId"), carColorId);
    w.put(QStringLiteral("SourceCity"), sourceCity);
    // Widened from float, so the number written carries the rounding made at reading.
    w.put(QStringLiteral("AirportAdditionalFees"), widened(airportAdditionalFees));
    w.put(QStringLiteral("CarBrandId"), carBrandId);
    w.put(QStringLiteral("LicencePhoto"), licencePhoto);
    w.put(QStringLiteral("CarBrandNameLT"), carBrandNameLT);
    w.put(QStringLiteral("CarModelName"), carModelNameEN);
    w.put(QStringLiteral("ReservationId"), reservationId);
    w.put(QStringLiteral("VATPercentage"), vATPercentage);
    w.put(QStringLiteral("Percentage"), percentage);
    w.put(QStringLiteral("CarId"), carId);
    w.put(QStringLiteral("CaptainPounce"), captainPounce);
    return w.result();
}
