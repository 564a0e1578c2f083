/*
 * Builds the rows of the trip lists by filtering state.trips, turning each match into a flat row
 * and sorting the rows by start; page then cuts a finished list into pages. The lists of previous
 * rides, captain trips and tours also get generated earlier trips for two fixed users. These are
 * not stored: historyRecord computes each from its index and today's date, and historyTrip works
 * back from the id to the same index, so a row and its details agree while today stays the same.
 */
#include "devserver/DevTripLists.h"

#include "devserver/DevCarpoolSearch.h"
#include "devserver/DevPrebook.h"
#include "devserver/DevState.h"

#include <QDateTime>
#include <QtMath>
#include <algorithm>

namespace {

struct Route {
    const char* from;
    const char* fromCity;
    const char* to;
    const char* toCity;
};

const Route routes[] = {
    { "King Fahd Rd, Olaya, Riyadh", "Riyadh", "King Saud St, Dammam", "Dammam" },
    { "Tahlia St, Jeddah", "Jeddah", "Ibrahim Al Khalil St, Makkah", "Makkah" },
    { "Takhassusi St, Riyadh", "Riyadh", "King Abdulaziz Rd, Buraydah", "Qassim" },
    { "Corniche Rd, Jeddah", "Jeddah", "Quba Rd, Madinah", "Madinah" },
};

struct Status {
    int id;
    const char* name;
    const char* nameLT;
    const char* colour;
};

const Status finished { 3, "Finished", "انتهت", "#2DAE72" };
const Status canceled { 4, "Canceled", "ملغاة", "#E5484D" };

// A trip without a status counts as 1. Everything but 1 and 2 is previous, including 6, which
// passengerPrebookings treats as open.
bool isCurrentStatus(const QJsonObject& trip)
{
    const qint64 status = trip.value("TripStatusId").toInteger(1);
    return status == 1 || status == 2;
}

// Short rows carry StartDateTime, ride and carpool rows StartDate, so both are tried to let one
// sort serve them all. A row with neither gives an empty string and ends up last under
// newestFirst.
QString startOf(const QJsonObject& row)
{
    for (const char* key : { "StartDateTime", "StartDate" }) {
        if (row.contains(key))
            return row.value(key).toString();
    }
    return {};
}

QList<QJsonObject> newestFirst(QList<QJsonObject> rows)
{
    // Comparing the texts gives time order because ISO date-times run from year down to second;
    // this holds while they share one format and zone. The sort is stable, so rows with equal
    // starts keep their order, stored trips before generated ones.
    std::stable_sort(rows.begin(), rows.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return startOf(a) > startOf(b); });
    return rows;
}

// A trip without a cost block gives 0, so the rows built here carry a number in RealCost even
// then.
double realCost(const QJsonObject& trip)
{
    return trip.value("TripCostCalculatorResponse").toObject().value("RealCost").toDouble();
}

void copyKeys(QJsonObject& row, const QJsonObject& from, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        if (from.contains(key))
            row.insert(key, from.value(key));
    }
}

void copyStatus(QJsonObject& row, const QJsonObject& trip)
{
    copyKeys(
        row, trip, { "TripStatusId", "TripStatusName", "TripStatusNameLT", "TripStatusColor" });
}

// A trip as a row of the short lists (captain trips, prebooking and tourism).
QJsonObject shortRow(const QJsonObject& trip)
{
    QJsonObject row;
    copyKeys(row, trip,
        { "TripId", "FromCaption", "ToCaption", "TripTypeId", "TripTypeName", "TripTypeNameLT",
            "CreationDate", "StartDateTime" });
    copyStatus(row, trip);
    const QJsonObject car = trip.value("TripCar").toObject();
    copyKeys(row, car, { "CarCategoryImage", "CarCategoryName", "CarCategoryNameLT" });
    row.insert("RealCost", realCost(trip));
    return row;
}

// A passenger's ride as a row of his rides lists.
QJsonObject rideRow(const QJsonObject& trip, const QJsonObject& reservation)
{
    QJsonObject row;
    copyKeys(row, trip,
        { "TripId", "FromCaption", "ToCaption", "TripTypeId", "SourceCity", "DistinationCity",
            "FromLatitude", "FromLongitude", "ToLatitude", "ToLongitude", "AvailableSeat",
            "PaymentType" });
    copyStatus(row, trip);
    // Ride rows use the names StartDate and EndDate for what the trip calls StartDateTime and
    // EndDateTime; startOf relies on the first for sorting.
    if (trip.contains("StartDateTime"))
        row.insert("StartDate", trip.value("StartDateTime"));
    if (trip.contains("EndDateTime"))
        row.insert("EndDate", trip.value("EndDateTime"));
    const QJsonObject car = trip.value("TripCar").toObject();
    copyKeys(row, car,
        { "CarCategoryImage", "CarModelName", "CarModelNameLT", "CarColorName", "CarColorNameLT",
            "CarPlateNumber", "CarId" });
    const QJsonObject driver = trip.value("Driver").toObject();
    if (driver.contains("Id"))
        row.insert("DriverId", driver.value("Id"));
    if (driver.contains("Name"))
        row.insert("DriverName", driver.value("Name"));
    row.insert("RealCost", realCost(trip));
    row.insert("ReservationId", reservation.value("Id"));
    row.insert("ReservationStatusId", reservation.value("StatusId"));
    row.insert("PassengerBookedSeats", reservation.value("SeatCount").toInteger(1));
    return row;
}

// Earlier trips go back from eight days before today, one every 26 hours.
QString historyDate(const QDate& today, int index)
{
    // Index 0 starts at 08:00 eight days ago, index 1 at 06:00 nine days ago and index 4 at 00:00
    // twelve days ago. UTC has no clock changes, so the steps stay exactly 26 hours.
    const QDateTime base(today.addDays(-8), QTime(8, 0), Qt::UTC);
    return base.addSecs(-qint64(index) * 26 * 3600).toString("yyyy-MM-dd'T'HH:mm:ss");
}

// Ids of the generated history, clear of the seeds' ids.
constexpr qint64 passengerHistoryFirst = 4000;
// Ids 4000 to 4042, 4100 to 4131 and 4500 to 4502 are taken. historyTrip tells the three kinds
// apart by these ranges alone, so raising a count must not let one run into the next: the
// passenger's can grow to 100.
constexpr int passengerHistoryCount = 43;
constexpr qint64 captainHistoryFirst = 4100;
constexpr int captainHistoryCount = 32;
constexpr qint64 tourismHistoryFirst = 4500;
constexpr int tourismHistoryCount = 3;
constexpr int historyPassenger = 1;
constexpr int historyCaptain = 2;

// Seats run 1, 2, 3, 1 and so on with i. The ids 7000 to 7042 lie above those nextReservationId
// hands out from 5001, which would meet them only after 1999 reservations.
QJsonObject passengerReservation(int i)
{
    return QJsonObject { { "Id", 7000 + i }, { "StatusId", 5 }, { "SeatCount", 1 + i % 3 },
        { "PassengerId", historyPassenger } };
}

// Everything follows from the arguments, with nothing random, since the same trip is built again
// whenever it is asked for. Index 9 gives route 1 (Jeddah to Makkah), status Canceled as 9 % 5 is
// 4, cost 40 + 2 * 12.5 = 65 and a Sonata. CreationDate lies two steps further back, 52 hours
// before the start.
QJsonObject historyRecord(const QDate& today, qint64 tripId, int index, int type)
{
    const Route& route = routes[index % 4];
    const Status& status = index % 5 == 4 ? canceled : finished;
    return QJsonObject {
        { "TripId", tripId },
        { "TripTypeId", type },
        { "TripTypeName",
            type == 4       ? "Tourism"
                : type == 2 ? "Private"
                            : "Carpooling" },
        { "TripTypeNameLT",
            type == 4       ? "سياحة"
                : type == 2 ? "خاصة"
                            : "مشاركة" },
        { "TripStatusId", status.id },
        { "TripStatusName", status.name },
        { "TripStatusNameLT", status.nameLT },
        { "TripStatusColor", status.colour },
        { "FromCaption", route.from },
        { "SourceCity", route.fromCity },
        { "ToCaption", route.to },
        { "DistinationCity", route.toCity },
        { "StartDateTime", historyDate(today, index) },
        { "CreationDate", historyDate(today, index + 2) },
        { "TripCostCalculatorResponse", QJsonObject { { "RealCost", 40.0 + (index % 7) * 12.5 } } },
        { "TripCar",
            QJsonObject { { "CarCategoryName", "Economy" }, { "CarCategoryNameLT", "اقتصادي" },
                { "CarModelName", index % 2 ? "Sonata" : "Camry" },
                { "CarModelNameLT", index % 2 ? "سوناتا" : "كامري" }, { "CarColorName", "White" },
                { "CarColorNameLT", "أبيض" }, { "CarPlateNumber", "ABC 1234" },
                { "CarCategoryImage", "" } } },
        { "Driver", QJsonObject { { "Id", historyCaptain }, { "Name", "Fahad Al-Qahtani" } } },
    };
}

QJsonObject passengerHistoryTrip(const QDate& today, int i)
{
    // Every third ride, i = 2, 5, 8 and so on, is of type 2 (Private); the others are carpools.
    QJsonObject trip = historyRecord(today, passengerHistoryFirst + i, i, i % 3 == 2 ? 2 : 1);
    trip.insert("ReservationForDrivers", QJsonArray { passengerReservation(i) });
    return trip;
}

QJsonObject captainHistoryTrip(const QDate& today, bool tourism, int i)
{
    // The index is one ahead of i, so the captain's first trip, 4100, takes route 1 and starts 26
    // hours before the passenger's first ride, 4000. Tour i and captain trip i share route and
    // dates and differ in id and type.
    return historyRecord(
        today, (tourism ? tourismHistoryFirst : captainHistoryFirst) + i, i + 1, tourism ? 4 : 1);
}

// Earlier rides of user 1 beside the two of the trip seeds (45 in all), none open any more.
QList<QJsonObject> passengerHistory(const QDate& today, int userId)
{
    QList<QJsonObject> rows;
    if (userId != historyPassenger)
        return rows;
    for (int i = 0; i < passengerHistoryCount; ++i)
        rows << rideRow(passengerHistoryTrip(today, i), passengerReservation(i));
    return rows;
}

QList<QJsonObject> captainHistory(const QDate& today, int userId, bool tourism)
{
    QList<QJsonObject> rows;
    if (userId != historyCaptain)
        return rows;
    // Beside the three earlier trips of the trip seeds: 35 in all.
    const int count = tourism ? tourismHistoryCount : captainHistoryCount;
    for (int i = 0; i < count; ++i)
        rows << shortRow(captainHistoryTrip(today, tourism, i));
    return rows;
}

// Haversine distance in kilometres on a sphere of radius 6371 km, from degrees. One degree of
// latitude comes to about 111 km.
double distanceKm(double lat1, double lng1, double lat2, double lng2)
{
    const double dLat = qDegreesToRadians(lat2 - lat1);
    const double dLng = qDegreesToRadians(lng2 - lng1);
    const double a = qSin(dLat / 2) * qSin(dLat / 2)
        + qCos(qDegreesToRadians(lat1)) * qCos(qDegreesToRadians(lat2)) * qSin(dLng / 2)
            * qSin(dLng / 2);
    return 6371.0 * 2 * qAtan2(qSqrt(a), qSqrt(1 - a));
}

// Applied to each end by itself, not to the sum. On one meridian, points 0.4 degrees apart are
// about 44 km away and near; at 0.5 degrees they are about 56 km away and too far.
const double nearKm = 50;

} // namespace

QList<QJsonObject> DevTripLists::passengerRides(const DevState& state, int userId, bool current)
{
    QList<QJsonObject> rows;
    for (const QJsonObject& trip : state.trips.all()) {
        // A prebooked trip is one of his current rides from an accepted offer to its end;
        // otherwise the offers tab lists it.
        const bool ride
            = !DevPrebook::isPrebooking(trip) || (current && DevTrips::captainId(trip) != 0);
        if (!ride || isCurrentStatus(trip) != current)
            continue;
        const std::optional<QJsonObject> own = DevTrips::reservationOf(trip, userId);
        // reservationOf gives the passenger's last reservation, so a ride booked again after one
        // with status 4 is listed, and a ride whose last one has status 4 is not. A missing status
        // counts as 1.
        if (own && own->value("StatusId").toInteger(1) != 4)
            rows << rideRow(trip, *own);
    }
    if (!current)
        rows << passengerHistory(state.today(), userId);
    return newestFirst(rows);
}

QList<QJsonObject> DevTripLists::driverTrips(const DevState& state, int userId, bool current)
{
    QList<QJsonObject> rows;
    for (const QJsonObject& trip : state.trips.all()) {
        if (DevTrips::captainId(trip) == userId && isCurrentStatus(trip) == current)
            rows << shortRow(trip);
    }
    // Added before the sort, so generated rows mix with stored ones by date.
    if (!current)
        rows << captainHistory(state.today(), userId, false);
    return newestFirst(rows);
}

QList<QJsonObject> DevTripLists::passengerPrebookings(
    const DevState& state, int userId, bool current)
{
    QList<QJsonObject> rows;
    for (const QJsonObject& trip : state.trips.all()) {
        if (!DevPrebook::isPrebooking(trip) || DevPrebook::passengerId(trip) != userId)
            continue;
        const qint64 status = trip.value("TripStatusId").toInteger(1);
        // Status 6 also keeps a prebooking open, unlike in isCurrentStatus, so the two tests are
        // not interchangeable. Each prebooking of the passenger lands in exactly one of the two
        // lists.
        const bool open = status == 1 || status == 2 || status == 6;
        if (open == current)
            rows << shortRow(trip);
    }
    return newestFirst(rows);
}

QList<QJsonObject> DevTripLists::driverTourism(const DevState& state, int userId, bool current)
{
    QList<QJsonObject> rows;
    for (const QJsonObject& trip : state.trips.all()) {
        if (trip.value("TripTypeId").toInteger() == 4 && DevTrips::captainId(trip) == userId
            && isCurrentStatus(trip) == current)
            rows << shortRow(trip);
    }
    if (!current)
        rows << captainHistory(state.today(), userId, true);
    return newestFirst(rows);
}

QList<QJsonObject> DevTripLists::openPrebookings(const DevState& state, int userId,
    const QString& sourceCity, const QString& destinationCity, bool newestFirstOrder)
{
    QList<QJsonObject> rows;
    for (const QJsonObject& trip : state.trips.all()) {
        if (!DevPrebook::isOpenRequest(trip) || DevPrebook::passengerId(trip) == userId)
            continue;
        // An empty city matches all trips; a given one must equal the stored name exactly,
        // including case.
        if (!sourceCity.isEmpty() && trip.value("SourceCity").toString() != sourceCity)
            continue;
        if (!destinationCity.isEmpty()
            && trip.value("DistinationCity").toString() != destinationCity)
            continue;
        rows << shortRow(trip);
    }
    rows = newestFirst(rows);
    // Reversing turns round ties too, and puts requests without a start first.
    if (!newestFirstOrder)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

QList<QJsonObject> DevTripLists::carpoolsNear(const DevState& state, int userId,
    double fromLatitude, double fromLongitude, double toLatitude, double toLongitude,
    const QString& startDate)
{
    // No start lists every day; a start that does not read finds nothing.
    const std::optional<QDate> day = DevCarpoolSearch::riyadhDay(startDate);
    QList<QJsonObject> rows;
    for (const QJsonObject& trip : state.trips.all()) {
        // Only carpools (type 1) in status 1 with a free seat and another captain pass. A missing
        // type or status counts as 1, a missing AvailableSeat as 0, which drops the trip.
        if (trip.value("TripTypeId").toInteger(1) != 1
            || trip.value("TripStatusId").toInteger(1) != 1
            || trip.value("AvailableSeat").toInteger() < 1 || DevTrips::captainId(trip) == userId)
            continue;
        // The !day test is needed: an unreadable request and a trip with an unreadable start would
        // both have no day, compare equal and let the trip through.
        if (!startDate.isEmpty()
            && (!day || DevCarpoolSearch::riyadhDay(trip.value("StartDateTime").toString()) != day))
            continue;
        if (distanceKm(fromLatitude, fromLongitude, trip.value("FromLatitude").toDouble(),
                trip.value("FromLongitude").toDouble())
                > nearKm
            || distanceKm(toLatitude, toLongitude, trip.value("ToLatitude").toDouble(),
                   trip.value("ToLongitude").toDouble())
                > nearKm)
            continue;
        QJsonObject row;
        copyKeys(row, trip,
            { "TripTypeId", "FromCaption", "ToCaption", "SourceCity", "DistinationCity",
                "FromLatitude", "FromLongitude", "ToLatitude", "ToLongitude", "AvailableSeat",
                "TripStatusId", "TripStatusName", "TripStatusNameLT" });
        // These rows have their own names for some fields: TripId becomes Id, CarTypeName becomes
        // CarBrandName and CarCategoryImage becomes CarImage.
        row.insert("Id", trip.value("TripId"));
        if (trip.contains("StartDateTime"))
            row.insert("StartDate", trip.value("StartDateTime"));
        if (trip.contains("EndDateTime"))
            row.insert("EndDate", trip.value("EndDateTime"));
        const QJsonObject car = trip.value("TripCar").toObject();
        copyKeys(row, car,
            { "CarModelName", "CarModelNameLT", "CarColorName", "CarColorNameLT", "CarPlateNumber",
                "CarId" });
        if (car.contains("CarTypeName"))
            row.insert("CarBrandName", car.value("CarTypeName"));
        if (car.contains("CarTypeNameLT"))
            row.insert("CarBrandNameLT", car.value("CarTypeNameLT"));
        if (car.contains("CarCategoryImage"))
            row.insert("CarImage", car.value("CarCategoryImage"));
        // SeatCount is the free seats plus those held by reservations in status 1 or 2. With 2
        // free, bookings of 1 and 2 seats in those statuses and one of 1 seat in status 4, it is 2
        // + 3 = 5.
        qint64 booked = 0;
        for (const QJsonValue& r : trip.value("ReservationForDrivers").toArray()) {
            const qint64 status = r.toObject().value("StatusId").toInteger(1);
            if (status == 1 || status == 2)
                booked += r.toObject().value("SeatCount").toInteger(1);
        }
        row.insert("SeatCount", trip.value("AvailableSeat").toInteger() + booked);
        const QJsonObject driver = trip.value("Driver").toObject();
        if (driver.contains("Id"))
            row.insert("DriverId", driver.value("Id"));
        if (driver.contains("Name"))
            row.insert("DriverName", driver.value("Name"));
        row.insert("RealCost", realCost(trip));
        rows << row;
    }
    return newestFirst(rows);
}

std::optional<QJsonObject> DevTripLists::historyTrip(const DevState& state, qint64 tripId)
{
    const QDate today = state.today();
    // The upper bound is exclusive: 4042 is the passenger's last ride and 4043 matches no range.
    // Passing the test also means that the id less the first one is a valid index and fits an int.
    const auto in
        = [tripId](qint64 first, int count) { return tripId >= first && tripId < first + count; };
    if (in(passengerHistoryFirst, passengerHistoryCount))
        return passengerHistoryTrip(today, int(tripId - passengerHistoryFirst));
    if (in(captainHistoryFirst, captainHistoryCount))
        return captainHistoryTrip(today, false, int(tripId - captainHistoryFirst));
    if (in(tourismHistoryFirst, tourismHistoryCount))
        return captainHistoryTrip(today, true, int(tripId - tourismHistoryFirst));
    return std::nullopt;
}

QJsonArray DevTripLists::page(const QList<QJsonObject>& rows, qint64 page)
{
    QJsonArray out;
    if (page < 0)
        return out;
    // With 45 rows, page 0 holds rows 0 to 29, page 1 rows 30 to 44, and page 2 is empty.
    for (qint64 i = page * pageLength; i < rows.size() && i < (page + 1) * pageLength; ++i)
        out.append(rows.at(i));
    return out;
}
