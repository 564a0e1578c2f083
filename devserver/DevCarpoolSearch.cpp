/*
 * Works out Riyadh days and seat prices for carpool trips held as JSON, and fills the trip store
 * with two sample carpools. Stored dates are UTC text without a zone, so each conversion has to
 * state the zone itself. The seeded trips carry their price at the top level, where seatPrice
 * looks first and from where summary takes its range.
 */
#include "devserver/DevCarpoolSearch.h"

#include "devserver/DevGeography.h"
#include "devserver/DevTrips.h"

#include <QJsonArray>
#include <QTimeZone>
#include <algorithm>

namespace {

// The quoted T is a literal letter. The text names no zone, so a time must be turned to UTC before
// it is written with this format and marked as UTC after it is read.
const QString serverFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss");

} // namespace

namespace DevCarpoolSearch {

QDate riyadhDay(const QDateTime& moment)
{
    // 22:30 UTC on 4 March is 01:30 on 5 March in Riyadh, so the result is 5 March.
    return moment.toOffsetFromUtc(3 * 3600).date();
}

std::optional<QDate> riyadhDay(const QString& serverDate)
{
    // Cutting at the first dot removes fractions, which the format would not accept; text without
    // a dot stays whole.
    QDateTime utc = QDateTime::fromString(serverDate.section(QLatin1Char('.'), 0, 0), serverFormat);
    if (!utc.isValid())
        return std::nullopt;
    // Without this the parsed time would count as the machine's local time, and the day could come
    // out wrong near midnight.
    utc.setTimeZone(QTimeZone::utc());
    return riyadhDay(utc);
}

double seatPrice(const QJsonObject& trip)
{
    // The test is for a number, not for a value above zero, so a price of 0 stands. With no number
    // in either place the result is 0.
    if (trip.value(QStringLiteral("RealCost")).isDouble())
        return trip.value(QStringLiteral("RealCost")).toDouble();
    return trip.value(QStringLiteral("TripCostCalculatorResponse"))
        .toObject()
        .value(QStringLiteral("RealCost"))
        .toDouble();
}

QJsonObject summary(const QList<QJsonObject>& trips)
{
    if (trips.isEmpty())
        return QJsonObject { { QStringLiteral("TripsCount"), 0 } };
    // Both ends start from a real price; a low that started at 0 would stay there. For seats at
    // 150 and 175 the range is 150 to 175.
    double low = seatPrice(trips.first());
    double high = low;
    for (const QJsonObject& trip : trips) {
        low = std::min(low, seatPrice(trip));
        high = std::max(high, seatPrice(trip));
    }
    return QJsonObject { { QStringLiteral("TripsCount"), int(trips.size()) },
        { QStringLiteral("LowSeatCost"), low }, { QStringLiteral("HighSeatCost"), high } };
}

void seedTomorrow(DevTrips& trips, const QDateTime& nowUtc)
{
    // Tomorrow is counted from the Riyadh day: at 22:00 UTC on 4 March it is already the 5th
    // there, so the trips run on the 6th.
    const QDate tomorrow = riyadhDay(nowUtc).addDays(1);
    const DevDistrict& from = DevGeography::districts().at(0); // Olaya
    const DevDistrict& to = DevGeography::districts().at(8); // Al Hamra
    struct Seed {
        qint64 id;
        int hour;
        double seatPrice;
    };
    for (const Seed& seed : { Seed { 3001, 6, 150.0 }, Seed { 3002, 14, 175.0 } }) {
        // 06:00 and 14:00 in Riyadh are stored as 03:00 and 11:00 UTC.
        const QDateTime start
            = QDateTime(tomorrow, QTime(seed.hour, 0), QTimeZone(3 * 3600)).toUTC();
        // Nine hours are 32400 s, the same as DurationInSeconds in the cost block; change them
        // together.
        const QDateTime end = start.addSecs(9 * 3600);
        // The seat price is the net price plus 15 percent: 150 / 1.15 gives 130.43 net, which
        // leaves 19.57 for AppPercentageValue.
        const double net = std::round(seed.seatPrice / 1.15 * 100.0) / 100.0;
        // Some values appear twice and must agree: the price here and in the cost block, and the
        // free seats, which equal SeatCount as long as the reservations are empty.
        QJsonObject trip {
            { "TripId", seed.id },
            { "TripTypeId", 1 },
            { "TripTypeName", "Carpooling" },
            { "TripTypeNameLT", QStringLiteral("مشاركة") },
            { "TripStatusId", 1 },
            { "TripStatusName", "Pending" },
            { "TripStatusNameLT", QStringLiteral("قيد الانتظار") },
            { "TripStatusColor", "#FFCA28" },
            { "StartDateTime", start.toString(serverFormat) },
            { "EndDateTime", end.toString(serverFormat) },
            { "CreationDate", nowUtc.addDays(-1).toString(serverFormat) },
            { "FromCaption", QStringLiteral("%1, %2").arg(from.name, from.city) },
            { "SourceCity", from.city },
            { "FromLatitude", from.latitude },
            { "FromLongitude", from.longitude },
            { "ToCaption", QStringLiteral("%1, %2").arg(to.name, to.city) },
            { "DistinationCity", to.city },
            { "ToLatitude", to.latitude },
            { "ToLongitude", to.longitude },
            { "SeatCount", 3 },
            { "AvailableSeat", 3 },
            { "RealCost", seed.seatPrice },
            { "IsThreePassengersInBack", false },
            { "PaymentType", true },
            { "IsDriverArrived", false },
            { "IsPassengerAddCompliant", false },
            { "RatedByPassenger", false },
            { "CarCategoryId", 1 },
            { "Description", "" },
            { "TripCar",
                QJsonObject { { "CarCategoryName", "Economy" },
                    { "CarCategoryNameLT", QStringLiteral("اقتصادي") }, { "CarModelName", "Camry" },
                    { "CarModelNameLT", QStringLiteral("كامري") }, { "CarColorName", "White" },
                    { "CarColorNameLT", QStringLiteral("أبيض") }, { "CarTypeName", "Toyota" },
                    { "CarTypeNameLT", QStringLiteral("تويوتا") }, { "CarId", 12 },
                    { "CarPlateNumber", "ABC 1234" }, { "CarCategoryImage", "" } } },
            { "Driver",
                QJsonObject { { "Id", 2 }, { "Name", "Fahad Al-Qahtani" }, { "PhoneKey", "+966" },
                    { "PhoneNumber", "551234567" }, { "Email", "fahad@example.com" },
                    { "ProfilePhoto", "" }, { "TotalRate", 4.8 }, { "TotalCount", 25 } } },
            { "TripCostCalculatorResponse",
                QJsonObject { { "RealCost", seed.seatPrice }, { "RealCostWithoutCommission", net },
                    { "AppPercentageValue", std::round((seed.seatPrice - net) * 100.0) / 100.0 },
                    { "VatAmount", 0.0 }, { "TransportAuthorityFee", 0.0 },
                    { "AirportAdditionalFees", 0.0 }, { "CouponValue", 0.0 },
                    { "ExpectedDistance", 950.0 }, { "DurationInSeconds", 32400.0 } } },
            { "ReservationForDrivers", QJsonArray {} },
        };
        trips.put(trip);
    }
}

} // namespace DevCarpoolSearch
