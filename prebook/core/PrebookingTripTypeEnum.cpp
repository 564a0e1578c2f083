/*
 * Builds the two kinds of search answer and turns each into the texts of its choice row. A factory
 * sets the case together with the payload of that case, and the text methods then branch on the
 * case and fall back to zero when the payload is empty.
 */
#include "prebook/core/PrebookingTripTypeEnum.h"

#include "net/NetHooks.h"

PrebookingTripTypeEnum PrebookingTripTypeEnum::carpooling(
    const std::optional<CarPoolingSearchResponse>& payload)
{
    PrebookingTripTypeEnum value(Case::carpooling);
    value.carpool = payload;
    return value;
}

PrebookingTripTypeEnum PrebookingTripTypeEnum::prebooking(
    const std::optional<PrebookTripModel>& payload)
{
    PrebookingTripTypeEnum value(Case::prebooking);
    value.prebook = payload;
    return value;
}

QString PrebookingTripTypeEnum::title() const
{
    return NetHooks::tr(which == Case::carpooling ? QStringLiteral("carpooling_trips")
                                                  : QStringLiteral("personal_trip"));
}

QString PrebookingTripTypeEnum::priceText() const
{
    double amount = 0;
    if (which == Case::carpooling && carpool)
        amount = carpool->lowSeatCost.value_or(0.0);
    else if (which == Case::prebooking && prebook)
        amount = prebook->realCost.value_or(0.0);
    // The translation holds the placeholder; it is filled in, never used as a format.
    QString text = NetHooks::tr(QStringLiteral("%0.2f_SAR"));
    // Two decimals, rounded: 12.5 gives "12.50", an absent price "0.00".
    const QString number = QString::asprintf("%.2f", amount);
    const qsizetype at = text.indexOf(QStringLiteral("%0.2f"));
    // Without the placeholder in the translation the bare number is returned, with no currency
    // text.
    if (at < 0)
        return number;
    // 5 is the length of "%0.2f", so "%0.2f SAR" with 12.5 becomes "12.50 SAR".
    return text.replace(at, 5, number);
}

QString PrebookingTripTypeEnum::countText() const
{
    if (which == Case::prebooking)
        return NetHooks::tr(QStringLiteral("full_car"));
    return QString::number(carpool ? carpool->tripsCount.value_or(0) : 0);
}
