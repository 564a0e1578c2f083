#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

class DevTrips;

// Which published carpool trips a passenger's route search finds: pending carpools
// with a free seat, not yet started, from the pickup's city to the destination's
// city (the sample districts name the cities) and, when a start is given, on that
// day in Riyadh time. The route search's summary and the carpool list both use it.
namespace DevCarpoolSearch {

QList<QJsonObject> matchingTrips(const DevTrips& trips, double fromLatitude, double fromLongitude,
    double toLatitude, double toLongitude, const QString& startDate,
    const QDateTime& nowUtc = QDateTime::currentDateTimeUtc());

// {"TripsCount", "LowSeatCost", "HighSeatCost"} of the trips' seat prices ("RealCost"),
// or {"TripsCount": 0} when there are none.
QJsonObject summary(const QList<QJsonObject>& trips);

// A trip's seat price: its "RealCost", else its cost block's.
double seatPrice(const QJsonObject& trip);

// The demo's two carpools of captain Fahad from Olaya (Riyadh) to Al Hamra (Jeddah),
// tomorrow at 06:00 and 14:00 Riyadh time, three free seats each.
void seedTomorrow(DevTrips& trips, const QDateTime& nowUtc = QDateTime::currentDateTimeUtc());

} // namespace DevCarpoolSearch
