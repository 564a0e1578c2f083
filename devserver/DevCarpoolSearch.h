#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

class DevTrips;

// The route search's carpool summary and the demo's carpools; the trips a search finds
// are those the carpool list ("findTrip") lists, DevTripLists::carpoolsNear.
namespace DevCarpoolSearch {

// {"TripsCount", "LowSeatCost", "HighSeatCost"} of the trips' seat prices ("RealCost"),
// or {"TripsCount": 0} when there are none.
QJsonObject summary(const QList<QJsonObject>& trips);

// A trip's seat price: its "RealCost", else its cost block's.
double seatPrice(const QJsonObject& trip);

// The marketplace's days are Riyadh days (UTC+3, no daylight saving): a carpool runs
// "that day" when it starts on the Riyadh day asked for, whatever its UTC date.
QDate riyadhDay(const QDateTime& moment);
// The Riyadh day of a server date (UTC, "yyyy-MM-dd'T'HH:mm:ss", fractions ignored);
// nothing when it does not read.
std::optional<QDate> riyadhDay(const QString& serverDate);

// The demo's two carpools of captain Fahad from Olaya (Riyadh) to Al Hamra (Jeddah),
// tomorrow at 06:00 and 14:00 Riyadh time, three free seats each.
void seedTomorrow(DevTrips& trips, const QDateTime& nowUtc = QDateTime::currentDateTimeUtc());

} // namespace DevCarpoolSearch
