/*
 * Turns a reservation record into JSON and back under fixed key names. Reading goes through one
 * JsonReader that is asked once, after the last field, whether the reads succeeded, so a caller
 * gets a whole record or none. Writing lists the same keys again, and the two lists have to stay
 * in step for a record to survive a round trip.
 */
#include "carpool/core/DriverReservationsModel.h"

#include "net/JsonReader.h"

std::optional<DriverReservationsModel> DriverReservationsModel::fromJson(const QJsonValue& value)
{
    // One reader serves all the fields, so its final state speaks for the whole record.
    JsonReader r = JsonReader::of(value);
    DriverReservationsModel out;
    out.passengerPhoneNumber = r.string(QStringLiteral("PassengerPhoneNumber"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.tripId = r.integer64(QStringLiteral("TripId"));
    out.statusId = r.integer64(QStringLiteral("StatusId"));
    out.totalRate = r.number(QStringLiteral("TotalRate"));
    out.ratedByDriver = r.boolean(QStringLiteral("RatedByDriver"));
    out.passengerId = r.integer64(QStringLiteral("PassengerId"));
    // Read as a boolean here, while PassengerAddReservationModel reads the same key as an integer;
    // the two records can't share a reading of it.
    out.paymentType = r.boolean(QStringLiteral("PaymentType"));
    out.seatCount = r.integer64(QStringLiteral("SeatCount"));
    out.passengerName = r.string(QStringLiteral("PassengerName"));
    out.totalCount = r.integer64(QStringLiteral("TotalCount"));
    out.passengerProfilePhoto = r.string(QStringLiteral("PassengerProfilePhoto"));
    out.passengerIdentityId = r.string(QStringLiteral("PassengerIdentityId"));
    out.passengerPhoneKey = r.string(QStringLiteral("PassengerPhoneKey"));
    // Checked after the last read; a record that fails is dropped whole, including the fields
    // already filled in.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject DriverReservationsModel::toJson() const
{
    // The order of the puts doesn't matter, since a QJsonObject keeps its keys sorted; the
    // spelling must match the one in fromJson.
    JsonWriter w;
    w.put(QStringLiteral("PassengerPhoneNumber"), passengerPhoneNumber);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("StatusId"), statusId);
    w.put(QStringLiteral("TotalRate"), totalRate);
    w.put(QStringLiteral("RatedByDriver"), ratedByDriver);
    w.put(QStringLiteral("PassengerId"), passengerId);
    w.put(QStringLiteral("PaymentType"), paymentType);
    w.put(QStringLiteral("SeatCount"), seatCount);
    w.put(QStringLiteral("PassengerName"), passengerName);
    w.put(QStringLiteral("TotalCount"), totalCount);
    w.put(QStringLiteral("PassengerProfilePhoto"), passengerProfilePhoto);
    w.put(QStringLiteral("PassengerIdentityId"), passengerIdentityId);
    w.put(QStringLiteral("PassengerPhoneKey"), passengerPhoneKey);
    return w.result();
}
