/*
 * Converts the full instant trip offer between JSON and its struct, with the reservation nested as
 * a model of its own. Reading gathers every field first and decides once at the end whether the
 * record stands, so a caller gets a complete model or none. Two values are required and are held
 * in plain doubles; the rest stay optional. Writing uses the same keys, so both lists must be kept
 * in step when a field is added.
 */
#include "prebook/core/OfferTripModel.h"

#include "net/JsonReader.h"

std::optional<OfferTripModel> OfferTripModel::fromJson(const QJsonValue& value)
{
    // Turns away null, arrays and bare values before any key is looked up.
    if (!value.isObject())
        return std::nullopt;
    JsonReader r = JsonReader::of(value);
    OfferTripModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.fromCaption = r.string(QStringLiteral("FromCaption"));
    out.toCaption = r.string(QStringLiteral("ToCaption"));
    out.sourceCity = r.string(QStringLiteral("SourceCity"));
    // The key's spelling is part of the exchanged format and is the same in toJson(); respelling
    // it here would stop the field from matching.
    out.distinationCity = r.string(QStringLiteral("DistinationCity"));
    out.fromLatitude = r.number(QStringLiteral("FromLatitude"));
    out.fromLongitude = r.number(QStringLiteral("FromLongitude"));
    out.toLatitude = r.number(QStringLiteral("ToLatitude"));
    out.toLongitude = r.number(QStringLiteral("ToLongitude"));
    // Dates and times are carried as received text and are not parsed or checked here.
    out.startDate = r.string(QStringLiteral("StartDate"));
    out.startTime = r.string(QStringLiteral("StartTime"));
    out.endDate = r.string(QStringLiteral("EndDate"));
    out.endTime = r.string(QStringLiteral("EndTime"));
    out.expectedDistance = r.number(QStringLiteral("ExpectedDistance"));
    out.expectedCost = r.number(QStringLiteral("ExpectedCost"));
    out.realCost = r.number(QStringLiteral("RealCost"));
    out.realCostWithoutCommission = r.number(QStringLiteral("RealCostWithoutCommission"));
    out.seatCount = r.integer64(QStringLiteral("SeatCount"));
    out.description = r.string(QStringLiteral("Description"));
    out.userId = r.integer64(QStringLiteral("UserId"));
    // Kept as a raw number with no range check, so a status unknown to this program still passes
    // through.
    out.offerTripStatusId = r.integer64(QStringLiteral("OfferTripStatusId"));
    out.tripTypeId = r.integer64(QStringLiteral("TripTypeId"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.paymentType = r.boolean(QStringLiteral("PaymentType"));
    out.reservationId = r.string(QStringLiteral("ReservationId"));
    out.reservation = r.model<PassengerAddReservationModel>(QStringLiteral("Reservation"));
    out.passengerName = r.string(QStringLiteral("PassengerName"));
    out.passengerImage = r.string(QStringLiteral("PassengerImage"));
    // Read into a local optional because the member is a plain double starting at 0, which could
    // not tell a missing rate from a real 0. The longitude below is handled the same way.
    const std::optional<double> rate = r.number(QStringLiteral("TotalRate"));
    out.durationInSeconds = r.number(QStringLiteral("DurationInSeconds"));
    const std::optional<double> longitude = r.number(QStringLiteral("DriverCurrentLongitude"));
    // Goes straight into an optional member, so a missing latitude does not reject the record,
    // while a missing longitude does.
    out.driverCurrentLatitude = r.number(QStringLiteral("DriverCurrentLatitude"));
    out.couponValue = r.number(QStringLiteral("CouponValue"));
    // The last two tests ask for presence and not for a value above zero: a rate of 0 with a
    // longitude of 31.2 passes, while a rate of 4.5 with no longitude gives no model.
    if (!r.ok() || !rate || !longitude)
        return std::nullopt;
    // Both optionals are known to be filled from here on; moving these lines above the test would
    // dereference an empty optional when a key is missing.
    out.passengerRate = *rate;
    out.driverCurrentLongitude = *longitude;
    return out;
}

// Applies none of the checks made on reading; it writes whatever the fields hold.
QJsonObject OfferTripModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("FromCaption"), fromCaption);
    w.put(QStringLiteral("ToCaption"), toCaption);
    w.put(QStringLiteral("SourceCity"), sourceCity);
    w.put(QStringLiteral("DistinationCity"), distinationCity);
    w.put(QStringLiteral("FromLatitude"), fromLatitude);
    w.put(QStringLiteral("FromLongitude"), fromLongitude);
    w.put(QStringLiteral("ToLatitude"), toLatitude);
    w.put(QStringLiteral("ToLongitude"), toLongitude);
    w.put(QStringLiteral("StartDate"), startDate);
    w.put(QStringLiteral("StartTime"), startTime);
    w.put(QStringLiteral("EndDate"), endDate);
    w.put(QStringLiteral("EndTime"), endTime);
    w.put(QStringLiteral("ExpectedDistance"), expectedDistance);
    w.put(QStringLiteral("ExpectedCost"), expectedCost);
    w.put(QStringLiteral("RealCost"), realCost);
    w.put(QStringLiteral("RealCostWithoutCommission"), realCostWithoutCommission);
    w.put(QStringLiteral("SeatCount"), seatCount);
    w.put(QStringLiteral("Description"), description);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("OfferTripStatusId"), offerTripStatusId);
    w.put(QStringLiteral("TripTypeId"), tripTypeId);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("PaymentType"), paymentType);
    w.put(QStringLiteral("ReservationId"), reservationId);
    w.put(QStringLiteral("Reservation"), reservation);
    w.put(QStringLiteral("PassengerName"), passengerName);
    w.put(QStringLiteral("PassengerImage"), passengerImage);
    // The key differs from the member's name. Being a plain double, a rate that was never set is
    // handed over as 0 and not as absent, and so is the driver's longitude below.
    w.put(QStringLiteral("TotalRate"), passengerRate);
    w.put(QStringLiteral("DurationInSeconds"), durationInSeconds);
    w.put(QStringLiteral("DriverCurrentLongitude"), driverCurrentLongitude);
    w.put(QStringLiteral("DriverCurrentLatitude"), driverCurrentLatitude);
    w.put(QStringLiteral("CouponValue"), couponValue);
    return w.result();
}
