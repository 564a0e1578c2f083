/*
 * Converts the reply to an offer action to and from JSON, with the same keys both ways, and gives
 * no record when a read fails.
 */
#include "prebook/core/PrebookingOffers.h"

#include "net/JsonReader.h"

std::optional<PrebookingOffers> PrebookingOffers::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    PrebookingOffers out;
    out.passengerId = r.integer64(QStringLiteral("PassengerId"));
    out.offerCost = r.number(QStringLiteral("OfferCost"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.tripId = r.integer64(QStringLiteral("TripId"));
    out.carId = r.integer64(QStringLiteral("CarId"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.prebookingOfferStatusId = r.integer64(QStringLiteral("PrebookingOfferStatusId"));
    out.driverId = r.integer64(QStringLiteral("DriverId"));
    out.driver = r.model<TripDriverModel>(QStringLiteral("Driver"));
    out.offerCostWithCommission = r.number(QStringLiteral("OfferCostWithCommission"));
    // An object with none of these keys still converts, to a record of empty fields; it takes a
    // present value of the wrong type to end here.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject PrebookingOffers::toJson() const
{
    // Unlike PrebookingOffer, this record has the status id but no status names, so neither
    // direction handles them.
    JsonWriter w;
    w.put(QStringLiteral("PassengerId"), passengerId);
    w.put(QStringLiteral("OfferCost"), offerCost);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("CarId"), carId);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("PrebookingOfferStatusId"), prebookingOfferStatusId);
    w.put(QStringLiteral("DriverId"), driverId);
    w.put(QStringLiteral("Driver"), driver);
    w.put(QStringLiteral("OfferCostWithCommission"), offerCostWithCommission);
    return w.result();
}
