/*
 * Keeps the trips in memory by TripId, loaded from the seed folder, and hands them out as copies.
 * To change a trip, a caller takes it with trip or tripOfReservation, edits the copy, for instance
 * with setStatus, and stores it again with put. reset moves the seeds' date-times from the seed
 * day to the given day and starts the id counters again, so ids from before a reset may be given
 * out a second time.
 */
#include "devserver/DevTrips.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

DevTrips::DevTrips(const QString& seedDir)
    : seeds(seedDir)
{
    reset();
}

QJsonValue DevTrips::shifted(const QJsonValue& value, qint64 days)
{
    if (days == 0)
        return value;
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = shifted(it.value(), days);
        return object;
    }
    if (value.isArray()) {
        QJsonArray list = value.toArray();
        for (qsizetype i = 0; i < list.size(); ++i)
            list[i] = shifted(list.at(i), days);
        return list;
    }
    const QString text = value.toString();
    // Only texts of at least 19 characters with a T at index 10 count as date-times; a date alone
    // stays as it is. The ten date characters are replaced and the rest is kept, so 08:00 stays
    // 08:00 and a zone suffix survives.
    if (!value.isString() || text.size() < 19 || text.at(10) != u'T')
        return value;
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    if (!day.isValid())
        return value;
    return QString(day.addDays(days).toString(Qt::ISODate) + text.mid(10));
}

void DevTrips::reset(const QDate& today)
{
    trips.clear();
    reservationCounter = 5000;
    invoiceCounter = 800;
    ratingCounter = 9000;
    ratings = {};
    const QDir dir(seeds);
    // Files are read in name order, so of two with the same TripId the later name wins. An
    // unreadable file or one without a numeric TripId is passed over.
    for (const QString& name :
        dir.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject trip
            = shifted(QJsonDocument::fromJson(file.readAll()).object(), seedDay.daysTo(today))
                  .toObject();
        if (trip.value("TripId").isDouble())
            trips.insert(trip.value("TripId").toInteger(), trip);
    }
}

std::optional<QJsonObject> DevTrips::trip(qint64 tripId) const
{
    const auto it = trips.constFind(tripId);
    if (it == trips.constEnd())
        return std::nullopt;
    return *it;
}

// Replaces the stored trip with the same TripId. The id must be set, since a missing one reads as
// 0.
void DevTrips::put(const QJsonObject& trip)
{
    trips.insert(trip.value("TripId").toInteger(), trip);
}

void DevTrips::setStatus(QJsonObject& trip, qint64 statusId)
{
    struct Status {
        qint64 id;
        const char* name;
        const char* nameLT;
        const char* colour;
    };
    static const Status statuses[] = {
        { 1, "Pending", "قيد الانتظار", "#FFCA28" },
        { 2, "Started", "بدأت", "#3DA0D8" },
        { 3, "Finished", "انتهت", "#2DAE72" },
        { 4, "Canceled", "ملغاة", "#E5484D" },
        { 5, "Canceled", "ملغاة", "#E5484D" },
        { 6, "Created", "تم الإنشاء", "#3DA0D8" },
        { 7, "Canceled by passenger", "ألغاها الراكب", "#3DA0D8" },
        { 9, "Awaiting offers", "بانتظار العروض", "#94A3B8" },
    };
    // The id is set even when the table has no entry for it, as for 8; the name and colour then
    // stay as they were.
    trip.insert("TripStatusId", statusId);
    for (const Status& status : statuses) {
        if (status.id != statusId)
            continue;
        trip.insert("TripStatusName", status.name);
        trip.insert("TripStatusNameLT", QString::fromUtf8(status.nameLT));
        trip.insert("TripStatusColor", status.colour);
        return;
    }
}

// Gives 0 for a trip without a driver; passengerRides uses that to see whether an offer was
// accepted.
qint64 DevTrips::captainId(const QJsonObject& trip)
{
    return trip.value("Driver").toObject().value("Id").toInteger();
}

std::optional<QJsonObject> DevTrips::tripOfReservation(qint64 reservationId) const
{
    for (const QJsonObject& trip : trips) {
        for (const QJsonValue& r : trip.value("ReservationForDrivers").toArray()) {
            if (r.toObject().value("Id").toInteger() == reservationId)
                return trip;
        }
    }
    return std::nullopt;
}

std::optional<QJsonObject> DevTrips::reservationOf(const QJsonObject& trip, qint64 userId)
{
    std::optional<QJsonObject> own;
    // There is no early exit: the last match wins, so a passenger who booked again gets his newest
    // reservation.
    for (const QJsonValue& r : trip.value("ReservationForDrivers").toArray()) {
        if (r.toObject().value("PassengerId").toInteger() == userId)
            own = r.toObject();
    }
    return own;
}

QJsonObject DevTrips::passengerView(const QJsonObject& trip, qint64 userId)
{
    QJsonObject view = trip;
    // The list can hold other passengers' reservations, so it is taken out and only his own is put
    // back, as Reservation; without one that key is not added.
    view.remove("ReservationForDrivers");
    if (const std::optional<QJsonObject> own = reservationOf(trip, userId))
        view.insert("Reservation", *own);
    return view;
}

qint64 DevTrips::nextReservationId()
{
    return ++reservationCounter;
}

qint64 DevTrips::nextInvoiceId()
{
    return ++invoiceCounter;
}

qint64 DevTrips::nextRatingId()
{
    return ++ratingCounter;
}

// The stored trip's "TripCar" block of one of the captain's cars (as "getAllCars" has it).
QJsonObject DevTrips::tripCarOf(const QJsonObject& car)
{
    const QJsonObject category = car.value("CarCategory").toObject();
    const QJsonObject model = car.value("CarModel").toObject();
    const QJsonObject colour = car.value("CarColor").toObject();
    const QJsonObject type = car.value("CarType").toObject();
    // toString makes a missing image an empty string, while other missing values are undefined and
    // leave their keys out.
    return QJsonObject {
        { "CarId", car.value("Id") },
        { "CarCategoryName", category.value("Name") },
        { "CarCategoryNameLT", category.value("NameLT") },
        { "CarModelName", model.value("Name") },
        { "CarModelNameLT", model.value("NameLT") },
        { "CarColorName", colour.value("Name") },
        { "CarColorNameLT", colour.value("NameLT") },
        { "CarTypeName", type.value("Name") },
        { "CarTypeNameLT", type.value("NameLT") },
        { "CarPlateNumber", car.value("PlateNumber") },
        { "CarCategoryImage", category.value("Image").toString() },
    };
}
