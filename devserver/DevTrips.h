#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>

// The trips behind the trip routes, as the captain sees them ("Driver" and every
// reservation in "ReservationForDrivers"), seeded from fixtures/trips/*.json.
class DevTrips {
public:
    // The day the seeds' dates are written for: loaded, they are moved by whole days
    // to the server's "today", so that upcoming trips stay ahead of it.
    static inline const QDate seedDay { 2024, 3, 7 };

    explicit DevTrips(const QString& seedDir);

    // Back to the seed, dated for today.
    void reset(const QDate& today = seedDay);
    // value with every date-and-time text in it ("2024-03-05T18:30:00") days later.
    static QJsonValue shifted(const QJsonValue& value, qint64 days);

    std::optional<QJsonObject> trip(qint64 tripId) const;
    void put(const QJsonObject& trip);
    // Every trip, by id.
    QList<QJsonObject> all() const { return trips.values(); }
    // Moves the trip to the status: its id with the name, Arabic name and colour the
    // marketplace gives that status (the id alone for one it does not name).
    static void setStatus(QJsonObject& trip, qint64 statusId);
    // The id of the trip's captain, 0 when it has none.
    static qint64 captainId(const QJsonObject& trip);
    // The trip holding the reservation, if any.
    std::optional<QJsonObject> tripOfReservation(qint64 reservationId) const;
    // The caller's reservation on the trip (the last one when there are several).
    static std::optional<QJsonObject> reservationOf(const QJsonObject& trip, qint64 userId);
    // The trip as a passenger gets it: his own reservation in "Reservation", no list.
    static QJsonObject passengerView(const QJsonObject& trip, qint64 userId);
    // The stored trip's "TripCar" block of one of a captain's cars (as "getAllCars" has it).
    static QJsonObject tripCarOf(const QJsonObject& car);
    qint64 nextReservationId();
    // Ratings given so far, newest last: {"Id","ReservationId","RaterId","RatedId",
    // "IsRateForDriver","RateFactorId","Value","Comment","Name","ProfilePhoto"}.
    QJsonArray ratings;
    qint64 nextRatingId();
    qint64 nextInvoiceId();

private:
    QString seeds;
    QMap<qint64, QJsonObject> trips;
    qint64 reservationCounter = 0;
    qint64 invoiceCounter = 0;
    qint64 ratingCounter = 0;
};
