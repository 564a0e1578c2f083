/*
 * Converts one captain's offer between a JSON value and the struct, with the same key for a field
 * in both directions. Reading goes through all fields and then asks the reader once whether it
 * succeeded; writing has no failure path.
 */
#include "prebook/core/PrebookOfferModel.h"

#include "net/JsonReader.h"

std::optional<PrebookOfferModel> PrebookOfferModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    PrebookOfferModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.driverId = r.integer64(QStringLiteral("DriverId"));
    out.carId = r.integer64(QStringLiteral("CarId"));
    out.offerCost = r.number(QStringLiteral("OfferCost"));
    out.bagsCount = r.integer64(QStringLiteral("BagsCount"));
    out.seatsCount = r.integer64(QStringLiteral("SeatsCount"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.prebookingOfferStatusId = r.integer64(QStringLiteral("PrebookingOfferStatusId"));
    out.prebookingTripId = r.integer64(QStringLiteral("PrebookingTripId"));
    out.driver = r.model<UserModel>(QStringLiteral("Driver"));
    out.offerCostWithCommission = r.number(QStringLiteral("OfferCostWithCommission"));
    out.car = r.model<CarsModel>(QStringLiteral("Car"));
    // Checked after the last read, so a failure in any field, the nested driver and car included,
    // gives no record instead of a half-filled one.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject PrebookOfferModel::toJson() const
{
    // A field added to the struct needs a line here and one in fromJson() under the same key, or
    // its value is lost when a record is written and read back.
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("DriverId"), driverId);
    w.put(QStringLiteral("CarId"), carId);
    w.put(QStringLiteral("OfferCost"), offerCost);
    w.put(QStringLiteral("BagsCount"), bagsCount);
    w.put(QStringLiteral("SeatsCount"), seatsCount);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("PrebookingOfferStatusId"), prebookingOfferStatusId);
    w.put(QStringLiteral("PrebookingTripId"), prebookingTripId);
    w.put(QStringLiteral("Driver"), driver);
    w.put(QStringLiteral("OfferCostWithCommission"), offerCostWithCommission);
    w.put(QStringLiteral("Car"), car);
    return w.result();
}
