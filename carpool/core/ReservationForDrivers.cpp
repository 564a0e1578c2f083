/*
 * Turns one reservation record from JSON into optional fields and back, and derives display data
 * from those fields. fromJson and toJson mirror each other key for key, so a field added to one
 * belongs in the other as well. billRows is the main consumer: it starts from paymentRow, looks up
 * the status text with statusKey and prints prices through amount. The derived values are worked
 * out afresh on each call and change nothing in the record, so the const methods can be called in
 * any order once the fields are filled.
 */
#include "carpool/core/ReservationForDrivers.h"

#include "net/JsonReader.h"
#include "net/NetHooks.h"

namespace {
// Fixes two decimals for the price rows: 12.5 becomes "12.50" and 0 becomes "0.00". asprintf
// formats with a dot whatever the locale, so the text does not vary with the device language.
QString amount(double value)
{
    return QString::asprintf("%.2f", value);
}

// The status texts of reservations 1 to 6; empty for any other code.
QString statusKey(qint64 code)
{
    // These are translation keys, not texts to show; billRows passes the result through
    // NetHooks::tr.
    switch (code) {
    case 1:
        return QStringLiteral("reservation_status_pending");
    case 2:
        return QStringLiteral("reservation_status_accepted");
    case 3:
        return QStringLiteral("reservation_status_rejected");
    case 4:
        return QStringLiteral("reservation_status_canceled");
    case 5:
        return QStringLiteral("reservation_status_finished");
    case 6:
        return QStringLiteral("reservation_status_rated_by_passenger");
    // An absent status reaches this branch too, since billRows turns it into 0. The empty result
    // is its signal to leave the status row out.
    default:
        return QString();
    }
}
} // namespace

// Reads the fields one after another without checking in between, then asks the reader once
// whether all went well. The caller gets either a full record or nullopt, never a half-filled one.
std::optional<ReservationForDrivers> ReservationForDrivers::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    ReservationForDrivers out;
    out.passengerProfilePhoto = r.string(QStringLiteral("PassengerProfilePhoto"));
    out.passengerEmail = r.string(QStringLiteral("PassengerEmail"));
    // The nested routes go through the same reader, so they come under the same final check as the
    // plain fields.
    out.reservationTourismRoutes
        = r.list<ReservationTourismRoutes>(QStringLiteral("ReservationTourismRoutes"));
    out.passengerName = r.string(QStringLiteral("PassengerName"));
    out.passengerPhoneKey = r.string(QStringLiteral("PassengerPhoneKey"));
    out.statusId = r.integer64(QStringLiteral("StatusId"));
    out.passengerPhoneNumber = r.string(QStringLiteral("PassengerPhoneNumber"));
    out.seatCount = r.integer64(QStringLiteral("SeatCount"));
    out.paymentType = r.boolean(QStringLiteral("PaymentType"));
    out.totalRate = r.number(QStringLiteral("TotalRate"));
    out.passengerIdentityId = r.string(QStringLiteral("PassengerIdentityId"));
    out.totalCount = r.integer64(QStringLiteral("TotalCount"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.ratedByDriver = r.boolean(QStringLiteral("RatedByDriver"));
    out.passengerId = r.integer64(QStringLiteral("PassengerId"));
    out.tripId = r.integer64(QStringLiteral("TripId"));
    out.seatsCost = r.number(QStringLiteral("SeatsCost"));
    out.seatsCostWithoutCoupon = r.number(QStringLiteral("SeatsCostWithoutCoupon"));
    out.costOfWaitting = r.number(QStringLiteral("CostOfWaitting"));
    out.coupon = r.string(QStringLiteral("Coupon"));
    out.couponValue = r.number(QStringLiteral("CouponValue"));
    out.isPercentageCoupon = r.boolean(QStringLiteral("IsPercentageCoupon"));
    out.statusName = r.string(QStringLiteral("StatusName"));
    out.statusNameLT = r.string(QStringLiteral("StatusNameLT"));
    out.statusColor = r.string(QStringLiteral("StatusColor"));
    out.cancelationCost = r.number(QStringLiteral("CancelationCost"));
    // This has to stay after the last read: a field read below it would escape the check.
    if (!r.ok())
        return std::nullopt;
    return out;
}

// The optionals are handed to the writer as they are, without defaults, so an absent value is not
// turned into 0 or false here. The key spellings, "CostOfWaitting" included, have to match those
// in fromJson or a written record would not read back.
QJsonObject ReservationForDrivers::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("PassengerProfilePhoto"), passengerProfilePhoto);
    w.put(QStringLiteral("PassengerEmail"), passengerEmail);
    w.put(QStringLiteral("ReservationTourismRoutes"), reservationTourismRoutes);
    w.put(QStringLiteral("PassengerName"), passengerName);
    w.put(QStringLiteral("PassengerPhoneKey"), passengerPhoneKey);
    w.put(QStringLiteral("StatusId"), statusId);
    w.put(QStringLiteral("PassengerPhoneNumber"), passengerPhoneNumber);
    w.put(QStringLiteral("SeatCount"), seatCount);
    w.put(QStringLiteral("PaymentType"), paymentType);
    w.put(QStringLiteral("TotalRate"), totalRate);
    w.put(QStringLiteral("PassengerIdentityId"), passengerIdentityId);
    w.put(QStringLiteral("TotalCount"), totalCount);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("RatedByDriver"), ratedByDriver);
    w.put(QStringLiteral("PassengerId"), passengerId);
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("SeatsCost"), seatsCost);
    w.put(QStringLiteral("SeatsCostWithoutCoupon"), seatsCostWithoutCoupon);
    w.put(QStringLiteral("CostOfWaitting"), costOfWaitting);
    w.put(QStringLiteral("Coupon"), coupon);
    w.put(QStringLiteral("CouponValue"), couponValue);
    w.put(QStringLiteral("IsPercentageCoupon"), isPercentageCoupon);
    w.put(QStringLiteral("StatusName"), statusName);
    w.put(QStringLiteral("StatusNameLT"), statusNameLT);
    w.put(QStringLiteral("StatusColor"), statusColor);
    w.put(QStringLiteral("CancelationCost"), cancelationCost);
    return w.result();
}

// The row's title stays a key while its value is translated here. noMeasure marks the value as
// plain text, in contrast to the seats and price rows.
PriceModel ReservationForDrivers::paymentRow() const
{
    // An absent paymentType counts as false and so reads Wallet.
    const QString method
        = paymentType.value_or(false) ? QStringLiteral("Cash") : QStringLiteral("Wallet");
    return { QStringLiteral("payment_type"), NetHooks::tr(method), MeasureType::noMeasure };
}

// Builds the list by position, so the order of the steps matters: payment first, status in front
// of it, seats at index 1, then the prices with the total last. A canceled reservation with a fee
// leaves early with its own two price rows.
QList<PriceModel> ReservationForDrivers::billRows(bool isFullCar, bool showsCoupon) const
{
    QList<PriceModel> rows { paymentRow() };
    // 0 stands for an absent status and matches none of the known codes.
    const qint64 code = statusId.value_or(0);
    const QString status = statusKey(code);
    if (!status.isEmpty())
        rows.prepend(
            { QStringLiteral("reservation_status"), NetHooks::tr(status), MeasureType::noMeasure });

    // A full car shows a translated text in place of a number. Otherwise the count is followed by
    // a space and carries the seats measure: 3 seats give "3 ", and an absent count gives "0 ".
    const PriceModel seats = isFullCar
        ? PriceModel { QStringLiteral("seats_number"), NetHooks::tr(QStringLiteral("full_car")),
              MeasureType::noMeasure }
        : PriceModel { QStringLiteral("seats_number"),
              QString::number(seatCount.value_or(0)) + u' ', MeasureType::seats };
    // Index 1 is valid either way, because the payment row is already there. With a status the
    // result is status, seats, payment; without one it is payment, seats.
    rows.insert(1, seats);

    // Code 4 is the canceled status. The fee is then the whole price, so a fee of 15 yields
    // cancel_fees "15.00" and a total of "15.00", and the coupon rows are skipped. A canceled
    // reservation with no fee, or a fee of 0, falls through to the normal price rows.
    if (code == 4 && cancelationCost && *cancelationCost > 0) {
        rows.append(
            { QStringLiteral("cancel_fees"), amount(*cancelationCost), MeasureType::price });
        rows.append({ QStringLiteral("total_price_for_passenger"), amount(*cancelationCost),
            MeasureType::price });
        return rows;
    }

    const double paid = seatsCost.value_or(0.0);
    // The total goes in first so that the optional rows below can be placed in front of it with
    // size() - 1.
    rows.append({ QStringLiteral("total_price_for_passenger"), amount(paid), MeasureType::price });
    if (showsCoupon && couponValue && *couponValue > 0)
        rows.insert(rows.size() - 1,
            { QStringLiteral("copoun_discount"), amount(*couponValue), MeasureType::price });
    // Shown only when it differs from what is paid, and placed after the coupon row. With a
    // seatsCost of 80, a seatsCostWithoutCoupon of 100 and a couponValue of 20, the rows end in
    // coupon 20.00, before discount 100.00, total 80.00. An absent seatsCost compares as 0.
    if (seatsCostWithoutCoupon && *seatsCostWithoutCoupon != paid)
        rows.insert(rows.size() - 1,
            { QStringLiteral("total_price_before_discount"), amount(*seatsCostWithoutCoupon),
                MeasureType::price });
    return rows;
}

// Only the reservation id is required, because reservationId takes a plain value. The other
// passenger fields are passed on as optionals and may be absent in the result.
std::optional<PersonModel> ReservationForDrivers::passengerInfo() const
{
    if (!id)
        return std::nullopt;
    PersonModel person;
    person.id = passengerId;
    person.reservationId = *id;
    person.profilePhoto = passengerProfilePhoto;
    person.userName = passengerName;
    person.totalRate = totalRate;
    person.tripsCount = totalCount;
    // Set to false because the person described here is the passenger, not the driver.
    person.isRateDriver = false;
    person.phoneKey = passengerPhoneKey;
    person.phoneNumber = passengerPhoneNumber;
    person.email = passengerEmail;
    return person;
}

// With both parts absent the result is a single space, so isEmpty() is false on it.
QString ReservationForDrivers::fullPhoneNumber() const
{
    return passengerPhoneKey.value_or(QString()) + u' ' + passengerPhoneNumber.value_or(QString());
}
