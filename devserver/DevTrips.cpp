#include "devserver/DevTrips.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

DevTrips::DevTrips(const QString& seedDir)
    : seeds(seedDir)
{
    reset();
}

void DevTrips::reset()
{
    trips.clear();
    reservationCounter = 5000;
    invoiceCounter = 800;
    ratingCounter = 9000;
    ratings = {};
    const QDir dir(seeds);
    for (const QString& name :
        dir.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject trip = QJsonDocument::fromJson(file.readAll()).object();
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

void DevTrips::put(const QJsonObject& trip)
{
    trips.insert(trip.value("TripId").toInteger(), trip);
}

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
    for (const QJsonValue& r : trip.value("ReservationForDrivers").toArray()) {
        if (r.toObject().value("PassengerId").toInteger() == userId)
            own = r.toObject();
    }
    return own;
}

QJsonObject DevTrips::passengerView(const QJsonObject& trip, qint64 userId)
{
    QJsonObject view = trip;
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
