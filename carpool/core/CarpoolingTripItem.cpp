/*
 * Reads and writes one carpool trip as JSON and builds the short texts its list row shows.
 * fromJson and toJson use the same keys, so a field added to one has to be added to the other
 * under the same key to survive a round trip. The car description is split into a pattern and its
 * parts, which carDescription joins and a caller may also use separately. The seats text depends
 * on which list the row belongs to.
 */
#include "carpool/core/CarpoolingTripItem.h"

#include "net/JsonReader.h"
#include "net/NetHooks.h"

#include <QGuiApplication>

// Reads all the fields first and checks the reader once at the end. One field that fails to read
// discards the trip, so a caller gets either a complete reading or nothing.
std::optional<CarpoolingTripItem> CarpoolingTripItem::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarpoolingTripItem out;
    out.tripTypeId = r.integer64(QStringLiteral("TripTypeId"));
    out.carColorId = r.integer64(QStringLiteral("CarColorId"));
    out.expectedCost = r.number(QStringLiteral("ExpectedCost"));
    // The key is spelled this way in toJson too. Correcting the spelling in one place would stop
    // the city from being read back.
    out.distinationCity = r.string(QStringLiteral("DistinationCity"));
    out.carBrandId = r.integer64(QStringLiteral("CarBrandId"));
    out.viewsCount = r.integer64(QStringLiteral("ViewsCount"));
    out.startDate = r.string(QStringLiteral("StartDate"));
    out.driverName = r.string(QStringLiteral("DriverName"));
    out.toLatitude = r.number(QStringLiteral("ToLatitude"));
    out.totalCount = r.integer64(QStringLiteral("TotalCount"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.seatCount = r.integer64(QStringLiteral("SeatCount"));
    out.driverProfilePhoto = r.string(QStringLiteral("DriverProfilePhoto"));
    out.fromLatitude = r.number(QStringLiteral("FromLatitude"));
    out.availableSeat = r.integer64(QStringLiteral("AvailableSeat"));
    out.carModelId = r.integer64(QStringLiteral("CarModelId"));
    out.driverId = r.integer64(QStringLiteral("DriverId"));
    out.sourceCity = r.string(QStringLiteral("SourceCity"));
    out.totalRate = r.integer64(QStringLiteral("TotalRate"));
    out.toCaption = r.string(QStringLiteral("ToCaption"));
    out.fromCaption = r.string(QStringLiteral("FromCaption"));
    out.toLongitude = r.number(QStringLiteral("ToLongitude"));
    out.fromLongitude = r.number(QStringLiteral("FromLongitude"));
    out.carId = r.integer64(QStringLiteral("CarId"));
    out.endDate = r.string(QStringLiteral("EndDate"));
    out.realCost = r.number(QStringLiteral("RealCost"));
    out.tripCount = r.integer64(QStringLiteral("TripCount"));
    out.tripStatusId = r.integer64(QStringLiteral("TripStatusId"));
    out.carImage = r.string(QStringLiteral("CarImage"));
    out.carPlateNumber = r.string(QStringLiteral("CarPlateNumber"));
    // The key without a suffix fills the EN field and the one ending in LT fills the LT field.
    // Brand, model and status names follow the same pairing.
    out.carColorNameEN = r.string(QStringLiteral("CarColorName"));
    out.carColorNameLT = r.string(QStringLiteral("CarColorNameLT"));
    out.carModelNameLT = r.string(QStringLiteral("CarModelNameLT"));
    out.carBrandNameLT = r.string(QStringLiteral("CarBrandNameLT"));
    out.carBrandNameEN = r.string(QStringLiteral("CarBrandName"));
    out.carModelNameEN = r.string(QStringLiteral("CarModelName"));
    out.tripStatusNameEN = r.string(QStringLiteral("TripStatusName"));
    out.tripStatusNameLT = r.string(QStringLiteral("TripStatusNameLT"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

// The order of the calls here differs from fromJson and does not matter, since JSON members are
// found by key.
QJsonObject CarpoolingTripItem::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("SourceCity"), sourceCity);
    w.put(QStringLiteral("DistinationCity"), distinationCity);
    w.put(QStringLiteral("ToCaption"), toCaption);
    w.put(QStringLiteral("FromCaption"), fromCaption);
    w.put(QStringLiteral("ToLongitude"), toLongitude);
    w.put(QStringLiteral("ToLatitude"), toLatitude);
    w.put(QStringLiteral("FromLongitude"), fromLongitude);
    w.put(QStringLiteral("FromLatitude"), fromLatitude);
    w.put(QStringLiteral("TripStatusId"), tripStatusId);
    w.put(QStringLiteral("StartDate"), startDate);
    w.put(QStringLiteral("EndDate"), endDate);
    w.put(QStringLiteral("SeatCount"), seatCount);
    w.put(QStringLiteral("ViewsCount"), viewsCount);
    w.put(QStringLiteral("AvailableSeat"), availableSeat);
    w.put(QStringLiteral("DriverId"), driverId);
    w.put(QStringLiteral("DriverProfilePhoto"), driverProfilePhoto);
    w.put(QStringLiteral("DriverName"), driverName);
    w.put(QStringLiteral("CarId"), carId);
    w.put(QStringLiteral("CarImage"), carImage);
    w.put(QStringLiteral("CarPlateNumber"), carPlateNumber);
    w.put(QStringLiteral("CarBrandName"), carBrandNameEN);
    w.put(QStringLiteral("CarBrandNameLT"), carBrandNameLT);
    w.put(QStringLiteral("CarModelName"), carModelNameEN);
    w.put(QStringLiteral("CarModelNameLT"), carModelNameLT);
    w.put(QStringLiteral("CarColorName"), carColorNameEN);
    w.put(QStringLiteral("CarColorNameLT"), carColorNameLT);
    w.put(QStringLiteral("CarModelId"), carModelId);
    w.put(QStringLiteral("CarBrandId"), carBrandId);
    w.put(QStringLiteral("CarColorId"), carColorId);
    w.put(QStringLiteral("ExpectedCost"), expectedCost);
    w.put(QStringLiteral("TotalCount"), totalCount);
    w.put(QStringLiteral("TotalRate"), totalRate);
    w.put(QStringLiteral("RealCost"), realCost);
    w.put(QStringLiteral("TripCount"), tripCount);
    w.put(QStringLiteral("TripTypeId"), tripTypeId);
    w.put(QStringLiteral("TripStatusName"), tripStatusNameEN);
    w.put(QStringLiteral("TripStatusNameLT"), tripStatusNameLT);
    return w.result();
}

QString CarpoolingTripItem::availableSeatsText() const
{
    // An absent number of free seats is worded as 0, the same as a full trip.
    return NetHooks::trPlural(QStringLiteral("available_seats_%d"), availableSeat.value_or(0));
}

QString CarpoolingTripItem::carDescription() const
{
    const QStringList parts = carDescriptionParts();
    // The three texts go in with one arg call, which fills the places in a single pass. Chained
    // calls would treat a "%2" inside a brand name as a place to fill. Brand "A", colour "Red" and
    // plate "123" give "A Red,123"; without a colour the result is "A ,123", as the separators
    // stay.
    return carDescriptionPattern().arg(parts.at(0), parts.at(1), parts.at(2));
}

QString CarpoolingTripItem::carDescriptionPattern()
{
    return QStringLiteral("%1 %2,%3");
}

// Returns exactly three entries in the order of the pattern's places, with an empty text for each
// absent one. carDescription reads indexes 0 to 2 without checking, so the list must not shrink
// when a part is missing.
QStringList CarpoolingTripItem::carDescriptionParts() const
{
    // The language follows the layout direction of the whole application. There is no fallback
    // between the two: in a right-to-left layout a missing LT name gives an empty text even if the
    // EN name is present.
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    return { (rtl ? carBrandNameLT : carBrandNameEN).value_or(QString()),
        (rtl ? carColorNameLT : carColorNameEN).value_or(QString()),
        carPlateNumber.value_or(QString()) };
}

QString CarpoolingTripItem::seatsText(const TripTypesApis& kind) const
{
    // The switch has no default, so a compiler that warns about unhandled enum values can point
    // here when a kind is added.
    switch (kind.value()) {
    case TripTypesApis::findCarpoolingTrips:
    case TripTypesApis::getTripsForDriver:
        return availableSeatsText();
    case TripTypesApis::getTripsForPassenger:
        // The passenger's own list counts seatCount, not the free seats used for the search and
        // the driver's list.
        return NetHooks::trPlural(QStringLiteral("%d_seats"), seatCount.value_or(0));
    // These kinds show no seats text and fall through to the empty string below.
    case TripTypesApis::getPrebookingTripsForDriver:
    case TripTypesApis::getPrebookingTripsForPassenger:
    case TripTypesApis::getTourismTripsForDriver:
        break;
    }
    return QString();
}
