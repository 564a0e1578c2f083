/*
 * Converts the passenger's reservation record from and to JSON, and maps its key enum to the key
 * texts and back. The two lookups share one table and scan it from the top. The JSON conversions
 * don't use that table: each spells the keys out itself. A key that is added or renamed therefore
 * has to change in the table, in fromJson and in toJson, besides the enum and the field in the
 * header.
 */
#include "carpool/core/PassengerAddReservationModel.h"

#include "net/JsonReader.h"

namespace {
// Pairs an enum value with its JSON text. The text points at a string literal, which lives as long
// as the program, so nothing has to own or free it.
struct KeyEntry {
    PassengerAddReservationModel::CodingKeys key;
    const char* text;
};

// The single source for both lookup directions. Each enum value and each text appears once, which
// makes the lookups inverse to each other: key(keyText(k)) gives k back. Entries are matched by
// value and not by position, so their order has no effect on results. An enum value added without
// an entry here still compiles, but its text comes back as a null string.
const KeyEntry keyTable[] = {
    { PassengerAddReservationModel::CodingKeys::passengerBookedSeats, "PassengerBookedSeats" },
    { PassengerAddReservationModel::CodingKeys::expectedCost, "ExpectedCost" },
    { PassengerAddReservationModel::CodingKeys::sourceCity, "SourceCity" },
    { PassengerAddReservationModel::CodingKeys::driverPhoneKey, "DriverPhoneKey" },
    { PassengerAddReservationModel::CodingKeys::totalCount, "TotalCount" },
    { PassengerAddReservationModel::CodingKeys::availableSeat, "AvailableSeat" },
    { PassengerAddReservationModel::CodingKeys::tripId, "TripId" },
    { PassengerAddReservationModel::CodingKeys::carBrandId, "CarBrandId" },
    { PassengerAddReservationModel::CodingKeys::fromCaption, "FromCaption" },
    { PassengerAddReservationModel::CodingKeys::driverName, "DriverName" },
    { PassengerAddReservationModel::CodingKeys::licencePhoto, "LicencePhoto" },
    { PassengerAddReservationModel::CodingKeys::startTime, "StartTime" },
    { PassengerAddReservationModel::CodingKeys::endDate, "EndDate" },
    { PassengerAddReservationModel::CodingKeys::reservationStatusId, "ReservationStatusId" },
    { PassengerAddReservationModel::CodingKeys::reservationId, "ReservationId" },
    { PassengerAddReservationModel::CodingKeys::realCost, "RealCost" },
    { PassengerAddReservationModel::CodingKeys::carColorNameLT, "CarColorNameLT" },
    { PassengerAddReservationModel::CodingKeys::carModelNameLT, "CarModelNameLT" },
    { PassengerAddReservationModel::CodingKeys::distinationCity, "DistinationCity" },
    { PassengerAddReservationModel::CodingKeys::totalRate, "TotalRate" },
    { PassengerAddReservationModel::CodingKeys::carModelId, "CarModelId" },
    { PassengerAddReservationModel::CodingKeys::driverIdentityId, "DriverIdentityId" },
    { PassengerAddReservationModel::CodingKeys::tripStatusId, "TripStatusId" },
    { PassengerAddReservationModel::CodingKeys::carColorId, "CarColorId" },
    { PassengerAddReservationModel::CodingKeys::paymentType, "PaymentType" },
    { PassengerAddReservationModel::CodingKeys::carId, "CarId" },
    { PassengerAddReservationModel::CodingKeys::carModelName, "CarModelName" },
    { PassengerAddReservationModel::CodingKeys::driverProfilePhoto, "DriverProfilePhoto" },
    { PassengerAddReservationModel::CodingKeys::driverPhoneNumber, "DriverPhoneNumber" },
    { PassengerAddReservationModel::CodingKeys::carColorName, "CarColorName" },
    { PassengerAddReservationModel::CodingKeys::driverId, "DriverId" },
    { PassengerAddReservationModel::CodingKeys::startDate, "StartDate" },
    { PassengerAddReservationModel::CodingKeys::endTime, "EndTime" },
    { PassengerAddReservationModel::CodingKeys::seatCount, "SeatCount" },
    { PassengerAddReservationModel::CodingKeys::carBrandNameLT, "CarBrandNameLT" },
    { PassengerAddReservationModel::CodingKeys::viewsCount, "ViewsCount" },
    { PassengerAddReservationModel::CodingKeys::carBrandName, "CarBrandName" },
    { PassengerAddReservationModel::CodingKeys::toCaption, "ToCaption" },
    { PassengerAddReservationModel::CodingKeys::carPlateNumber, "CarPlateNumber" },
    { PassengerAddReservationModel::CodingKeys::carImage, "CarImage" },
    { PassengerAddReservationModel::CodingKeys::fromLatitude, "FromLatitude" },
    { PassengerAddReservationModel::CodingKeys::fromLongitude, "FromLongitude" },
    { PassengerAddReservationModel::CodingKeys::toLatitude, "ToLatitude" },
    { PassengerAddReservationModel::CodingKeys::toLongitude, "ToLongitude" },
    { PassengerAddReservationModel::CodingKeys::tripTypeId, "TripTypeId" },
};
} // namespace

// Finds the text by a linear scan of the table. For CodingKeys::tripId it passes six entries and
// returns "TripId" from the seventh.
QString PassengerAddReservationModel::keyText(CodingKeys key)
{
    // With 45 short entries the scan stays cheap, and it needs no map built at start-up.
    for (const KeyEntry& entry : keyTable) {
        if (entry.key == key)
            return QString::fromLatin1(entry.text);
    }
    // Reached only for a value with no table entry; the result is a null QString, which also
    // counts as empty.
    return {};
}

// The reverse lookup, over the same table. The match is exact and case-sensitive: "TripId" gives
// CodingKeys::tripId, while "tripId", the enum's own spelling, gives none.
std::optional<PassengerAddReservationModel::CodingKeys> PassengerAddReservationModel::key(
    const QString& text)
{
    for (const KeyEntry& entry : keyTable) {
        // QLatin1String wraps the literal without copying it, so the comparison allocates no
        // temporary QString per entry.
        if (text == QLatin1String(entry.text))
            return entry.key;
    }
    return std::nullopt;
}

// Fills a local record field by field and hands it out only if the reader reports no failure at
// the end. The reads don't depend on each other, so their order is free.
std::optional<PassengerAddReservationModel> PassengerAddReservationModel::fromJson(
    const QJsonValue& value)
{
    // A single reader is used throughout, as the check at the end has to cover all the reads.
    JsonReader r = JsonReader::of(value);
    PassengerAddReservationModel out;
    out.passengerBookedSeats = r.integer64(QStringLiteral("PassengerBookedSeats"));
    out.expectedCost = r.number(QStringLiteral("ExpectedCost"));
    out.sourceCity = r.string(QStringLiteral("SourceCity"));
    out.driverPhoneKey = r.string(QStringLiteral("DriverPhoneKey"));
    out.totalCount = r.integer64(QStringLiteral("TotalCount"));
    out.availableSeat = r.integer64(QStringLiteral("AvailableSeat"));
    out.tripId = r.integer64(QStringLiteral("TripId"));
    out.carBrandId = r.integer64(QStringLiteral("CarBrandId"));
    out.fromCaption = r.string(QStringLiteral("FromCaption"));
    out.driverName = r.string(QStringLiteral("DriverName"));
    out.licencePhoto = r.string(QStringLiteral("LicencePhoto"));
    // Start and end dates and times are taken over as text; nothing here parses them or checks
    // their format, so code that needs a date must handle a malformed one.
    out.startTime = r.string(QStringLiteral("StartTime"));
    out.endDate = r.string(QStringLiteral("EndDate"));
    out.reservationStatusId = r.integer64(QStringLiteral("ReservationStatusId"));
    out.reservationId = r.integer64(QStringLiteral("ReservationId"));
    out.realCost = r.number(QStringLiteral("RealCost"));
    out.carColorNameLT = r.string(QStringLiteral("CarColorNameLT"));
    out.carModelNameLT = r.string(QStringLiteral("CarModelNameLT"));
    // The key is spelled "DistinationCity" in the table, here and in toJson; a different spelling
    // in just one of them would break the match between reading, writing and lookup.
    out.distinationCity = r.string(QStringLiteral("DistinationCity"));
    out.totalRate = r.number(QStringLiteral("TotalRate"));
    out.carModelId = r.integer64(QStringLiteral("CarModelId"));
    out.driverIdentityId = r.string(QStringLiteral("DriverIdentityId"));
    out.tripStatusId = r.integer64(QStringLiteral("TripStatusId"));
    out.carColorId = r.integer64(QStringLiteral("CarColorId"));
    // An integer in this record, unlike the boolean that DriverReservationsModel reads under the
    // same key.
    out.paymentType = r.integer64(QStringLiteral("PaymentType"));
    out.carId = r.integer64(QStringLiteral("CarId"));
    out.carModelName = r.string(QStringLiteral("CarModelName"));
    out.driverProfilePhoto = r.string(QStringLiteral("DriverProfilePhoto"));
    out.driverPhoneNumber = r.string(QStringLiteral("DriverPhoneNumber"));
    out.carColorName = r.string(QStringLiteral("CarColorName"));
    out.driverId = r.integer64(QStringLiteral("DriverId"));
    out.startDate = r.string(QStringLiteral("StartDate"));
    out.endTime = r.string(QStringLiteral("EndTime"));
    out.seatCount = r.integer64(QStringLiteral("SeatCount"));
    out.carBrandNameLT = r.string(QStringLiteral("CarBrandNameLT"));
    out.viewsCount = r.integer64(QStringLiteral("ViewsCount"));
    out.carBrandName = r.string(QStringLiteral("CarBrandName"));
    out.toCaption = r.string(QStringLiteral("ToCaption"));
    out.carPlateNumber = r.string(QStringLiteral("CarPlateNumber"));
    out.carImage = r.string(QStringLiteral("CarImage"));
    // The coordinates are read as four separate numbers with no range check, and nothing here
    // requires a latitude to come with its longitude.
    out.fromLatitude = r.number(QStringLiteral("FromLatitude"));
    out.fromLongitude = r.number(QStringLiteral("FromLongitude"));
    out.toLatitude = r.number(QStringLiteral("ToLatitude"));
    out.toLongitude = r.number(QStringLiteral("ToLongitude"));
    out.tripTypeId = r.integer64(QStringLiteral("TripTypeId"));
    // One bad value costs the whole record: if CarId holds a text, the caller gets nothing even
    // when the other 44 fields were read well. A caller must therefore test the result before
    // using it.
    if (!r.ok())
        return std::nullopt;
    return out;
}

// Mirrors fromJson key for key. A field left out here would be read from the server's record but
// lost when the record is written again.
QJsonObject PassengerAddReservationModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("PassengerBookedSeats"), passengerBookedSeats);
    w.put(QStringLiteral("ExpectedCost"), expectedCost);
    w.put(QStringLiteral("SourceCity"), sourceCity);
    w.put(QStringLiteral("DriverPhoneKey"), driverPhoneKey);
    w.put(QStringLiteral("TotalCount"), totalCount);
    w.put(QStringLiteral("AvailableSeat"), availableSeat);
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("CarBrandId"), carBrandId);
    w.put(QStringLiteral("FromCaption"), fromCaption);
    w.put(QStringLiteral("DriverName"), driverName);
    w.put(QStringLiteral("LicencePhoto"), licencePhoto);
    w.put(QStringLiteral("StartTime"), startTime);
    w.put(QStringLiteral("EndDate"), endDate);
    w.put(QStringLiteral("ReservationStatusId"), reservationStatusId);
    w.put(QStringLiteral("ReservationId"), reservationId);
    w.put(QStringLiteral("RealCost"), realCost);
    // The LT names are written under keys of their own beside CarColorName and CarModelName;
    // neither stands in for the other.
    w.put(QStringLiteral("CarColorNameLT"), carColorNameLT);
    w.put(QStringLiteral("CarModelNameLT"), carModelNameLT);
    w.put(QStringLiteral("DistinationCity"), distinationCity);
    w.put(QStringLiteral("TotalRate"), totalRate);
    w.put(QStringLiteral("CarModelId"), carModelId);
    w.put(QStringLiteral("DriverIdentityId"), driverIdentityId);
    w.put(QStringLiteral("TripStatusId"), tripStatusId);
    w.put(QStringLiteral("CarColorId"), carColorId);
    w.put(QStringLiteral("PaymentType"), paymentType);
    w.put(QStringLiteral("CarId"), carId);
    w.put(QStringLiteral("CarModelName"), carModelName);
    w.put(QStringLiteral("DriverProfilePhoto"), driverProfilePhoto);
    w.put(QStringLiteral("DriverPhoneNumber"), driverPhoneNumber);
    w.put(QStringLiteral("CarColorName"), carColorName);
    w.put(QStringLiteral("DriverId"), driverId);
    w.put(QStringLiteral("StartDate"), startDate);
    w.put(QStringLiteral("EndTime"), endTime);
    w.put(QStringLiteral("SeatCount"), seatCount);
    w.put(QStringLiteral("CarBrandNameLT"), carBrandNameLT);
    w.put(QStringLiteral("ViewsCount"), viewsCount);
    w.put(QStringLiteral("CarBrandName"), carBrandName);
    w.put(QStringLiteral("ToCaption"), toCaption);
    w.put(QStringLiteral("CarPlateNumber"), carPlateNumber);
    w.put(QStringLiteral("CarImage"), carImage);
    w.put(QStringLiteral("FromLatitude"), fromLatitude);
    w.put(QStringLiteral("FromLongitude"), fromLongitude);
    w.put(QStringLiteral("ToLatitude"), toLatitude);
    w.put(QStringLiteral("ToLongitude"), toLongitude);
    w.put(QStringLiteral("TripTypeId"), tripTypeId);
    // The keys in the result come out sorted, whatever the order of the puts above, because
    // QJsonObject stores them that way.
    return w.result();
}
