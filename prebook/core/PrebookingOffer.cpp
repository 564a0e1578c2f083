/*
 * Converts the offer nested in a trip record to and from JSON and picks which of its two status
 * names to show. Both directions use the same keys, and a failed read yields no offer.
 */
#include "prebook/core/PrebookingOffer.h"

#include "net/JsonReader.h"

#include <QGuiApplication>

std::optional<PrebookingOffer> PrebookingOffer::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    PrebookingOffer out;
    out.driverId = r.integer64(QStringLiteral("DriverId"));
    out.offerCostWithCommission = r.number(QStringLiteral("OfferCostWithCommission"));
    out.offerCost = r.number(QStringLiteral("OfferCost"));
    out.prebookingOfferStatusNameLT = r.string(QStringLiteral("PrebookingOfferStatusNameLT"));
    out.prebookingOfferStatusId = r.integer64(QStringLiteral("PrebookingOfferStatusId"));
    out.passengerId = r.integer64(QStringLiteral("PassengerId"));
    out.prebookingOfferStatusNameEN = r.string(QStringLiteral("PrebookingOfferStatusName"));
    // The trip's id comes under TripId here, whereas PrebookOfferModel reads it from
    // PrebookingTripId, so the JSON of the two records is not interchangeable.
    out.tripId = r.integer64(QStringLiteral("TripId"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.carId = r.integer64(QStringLiteral("CarId"));
    out.driver = r.model<TripDriverModel>(QStringLiteral("Driver"));
    // Asked once after all the reads, so one failure, even in the nested driver, discards the
    // whole offer.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject PrebookingOffer::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("DriverId"), driverId);
    w.put(QStringLiteral("OfferCostWithCommission"), offerCostWithCommission);
    w.put(QStringLiteral("OfferCost"), offerCost);
    w.put(QStringLiteral("PrebookingOfferStatusNameLT"), prebookingOfferStatusNameLT);
    w.put(QStringLiteral("PrebookingOfferStatusId"), prebookingOfferStatusId);
    w.put(QStringLiteral("PassengerId"), passengerId);
    w.put(QStringLiteral("PrebookingOfferStatusName"), prebookingOfferStatusNameEN);
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("CarId"), carId);
    w.put(QStringLiteral("Driver"), driver);
    return w.result();
}

QString PrebookingOffer::statusName() const
{
    // The direction is asked for on each call, so the name follows a change of layout at run time.
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // There is no fallback to the other language: in a right-to-left layout an offer that has only
    // the EN name gives an empty string.
    return (rtl ? prebookingOfferStatusNameLT : prebookingOfferStatusNameEN).value_or(QString());
}
