#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

class DevTrips;

// The route search's carpool summary and the demo's carpools; the trips a search finds
// are those the carpool list ("findTrip") lists, DevTripLists::carpoolsNear.
namespace DevCarpoolSearch {

// {"TripsCount", "LowSeatCost", "HighSeatCost"} of the trips' seat prices ("RealCost"),
// or {"TripsCount": 0} when there are none.
QJsonObject summary(const QList<QJsonObject>& trips);

// A trip's seat price: its "RealCost", else its cost block's.
double seatPrice(const QJsonObject& trip);

// The demo's two carpools of captain Fahad from Olaya (Riyadh) to Al Hamra (Jeddah),
// tomorrow at 06:00 and 14:00 Riyadh time, three free seats each.
void seedTomorrow(DevTrips& trips, const QDateTime& nowUtc = QDateTime::currentDateTimeUtc());

} // namespace DevCarpoolSearch
