#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <optional>

class DevState;

// The paged trip lists, as rows of the list routes: drawn from the trips of the trip
// routes, followed by a generated history (user 1 has 45 earlier rides in all, user
// 2 has 35 earlier trips as a captain and a few tourism tours). Rows come newest first.
class DevTripLists {
public:
    static constexpr int pageLength = 30;

    // Rows of the passenger's rides ("getPassengerCurrentRides" and previous).
    static QList<QJsonObject> passengerRides(const DevState& state, int userId, bool current);
    // Rows of the captain's trips ("getDriverCurrentTrip" and previous).
    static QList<QJsonObject> driverTrips(const DevState& state, int userId, bool current);
    // The passenger's prebooked requests ("GetCurrentPrebookingTrips" and previous).
    static QList<QJsonObject> passengerPrebookings(const DevState& state, int userId, bool current);
    // The captain's tourism tours ("getTourismReservationForDriver").
    static QList<QJsonObject> driverTourism(const DevState& state, int userId, bool current);
    // Open prebooking requests of others, in the cities asked for when they are given.
    static QList<QJsonObject> openPrebookings(const DevState& state, int userId,
        const QString& sourceCity, const QString& destinationCity, bool newestFirst);
    // Open carpool trips of other captains near both ends on the start date's Riyadh day
    // (every day without a start).
    static QList<QJsonObject> carpoolsNear(const DevState& state, int userId, double fromLatitude,
        double fromLongitude, double toLatitude, double toLongitude, const QString& startDate);

    // One trip of the generated history as the trip routes hold trips (with the
    // passenger's reservation in "ReservationForDrivers"), so that its details open.
    static std::optional<QJsonObject> historyTrip(const DevState& state, qint64 tripId);

    // Page page (from 0) of rows; empty past the end or for a negative page.
    static QJsonArray page(const QList<QJsonObject>& rows, qint64 page);
};
