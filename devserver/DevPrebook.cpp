#include "devserver/DevPrebook.h"

#include "devserver/DevTrips.h"

#include <QJsonArray>
#include <cmath>

bool DevPrebook::isPrebooking(const QJsonObject& trip)
{
    return trip.value("TripTypeId").toInteger() == 3;
}

bool DevPrebook::isOpenRequest(const QJsonObject& trip)
{
    return isPrebooking(trip) && trip.value("TripStatusId").toInteger() == 6;
}

qint64 DevPrebook::passengerId(const QJsonObject& trip)
{
    const QJsonArray reservations = trip.value("ReservationForDrivers").toArray();
    return reservations.isEmpty()
        ? 0
        : reservations.first().toObject().value("PassengerId").toInteger();
}

std::optional<QJsonObject> DevPrebook::latestOfferOf(const QJsonObject& trip, qint64 captainId)
{
    std::optional<QJsonObject> latest;
    for (const QJsonValue& offer : trip.value("PrebookingOffers").toArray()) {
        if (offer.toObject().value("DriverId").toInteger() == captainId)
            latest = offer.toObject();
    }
    return latest;
}

bool DevPrebook::captainMayRead(const QJsonObject& trip, qint64 userId)
{
    return isOpenRequest(trip) || DevTrips::captainId(trip) == userId
        || latestOfferOf(trip, userId).has_value();
}

QJsonObject DevPrebook::captainView(const QJsonObject& trip, qint64 userId)
{
    QJsonObject view = trip;
    view.remove("PrebookingOffers");
    view.remove("PrebookingOffer");
    if (const std::optional<QJsonObject> own = latestOfferOf(trip, userId))
        view.insert("PrebookingOffer", *own);
    return view;
}

QJsonObject DevPrebook::passengerView(const QJsonObject& trip, qint64 userId)
{
    QJsonObject view = DevTrips::passengerView(trip, userId);
    view.remove("PrebookingOffers");
    if (passengerId(trip) != userId)
        return view;
    QJsonArray shown;
    for (const QJsonValue& offer : trip.value("PrebookingOffers").toArray()) {
        const qint64 status = offer.toObject().value("PrebookingOfferStatusId").toInteger();
        if (status == 1 || status == 2)
            shown.append(offer);
    }
    view.insert("PrebookingOffers", shown);
    return view;
}

double DevPrebook::withCommission(double offerCost)
{
    return std::round(offerCost * 115.0) / 100.0;
}

double DevPrebook::maxOffer(const QJsonObject& trip, double percentage)
{
    const double real
        = trip.value("TripCostCalculatorResponse").toObject().value("RealCost").toDouble();
    return real + real * percentage / 100;
}
