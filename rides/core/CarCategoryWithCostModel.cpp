/*
 * Converts a fare category between its JSON record and a struct of optional fields, and flattens
 * part of it into numbered analytics properties. Reading pulls each field through one reader and
 * asks that reader for the verdict once, so a record comes back whole or not at all. Reading and
 * writing repeat the same key strings, and a key changed on one side must change on the other.
 */
#include "rides/core/CarCategoryWithCostModel.h"

#include "net/JsonReader.h"

std::optional<CarCategoryWithCostModel> CarCategoryWithCostModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarCategoryWithCostModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.expectedCostWithoutDiscount = r.number(QStringLiteral("ExpectedCostWithoutDiscount"));
    out.image = r.string(QStringLiteral("Image"));
    out.hasDiscount = r.boolean(QStringLiteral("HasDiscount"));
    out.expectedCost = r.number(QStringLiteral("ExpectedCost"));
    out.realCostWithoutCommission = r.number(QStringLiteral("RealCostWithoutCommission"));
    out.realCost = r.number(QStringLiteral("RealCost"));
    out.realCostWithoutDiscount = r.number(QStringLiteral("RealCostWithoutDiscount"));
    out.additionalFees = r.number(QStringLiteral("AdditionalFees"));
    out.couponCode = r.string(QStringLiteral("CouponCode"));
    out.airportId = r.integer64(QStringLiteral("AirportId"));
    out.nameEN = r.string(QStringLiteral("Name"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    // Must stay after the last read: the verdict covers the reads made so far, and a field read
    // below it would go unchecked.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarCategoryWithCostModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("ExpectedCostWithoutDiscount"), expectedCostWithoutDiscount);
    w.put(QStringLiteral("Image"), image);
    w.put(QStringLiteral("HasDiscount"), hasDiscount);
    w.put(QStringLiteral("ExpectedCost"), expectedCost);
    w.put(QStringLiteral("RealCostWithoutCommission"), realCostWithoutCommission);
    w.put(QStringLiteral("RealCost"), realCost);
    w.put(QStringLiteral("RealCostWithoutDiscount"), realCostWithoutDiscount);
    w.put(QStringLiteral("AdditionalFees"), additionalFees);
    w.put(QStringLiteral("CouponCode"), couponCode);
    w.put(QStringLiteral("AirportId"), airportId);
    w.put(QStringLiteral("Name"), nameEN);
    w.put(QStringLiteral("NameLT"), nameLT);
    return w.result();
}

// Each stem ends in a letter, so maps built with different indexes share no key and can be merged
// into one event.
QVariantMap CarCategoryWithCostModel::analyticsProperties(int index) const
{
    QVariantMap out;
    const QString n = QString::number(index);
    // The name comes from nameLT alone; a category with only nameEN gets no name key.
    if (nameLT)
        out.insert(QStringLiteral("CarCategoryName") + n, *nameLT);
    // Tests presence, not the amount: a cost of 0 is still inserted.
    if (realCost)
        out.insert(QStringLiteral("RealCost") + n, *realCost);
    if (realCostWithoutDiscount)
        out.insert(QStringLiteral("RealCostWithoutDiscount") + n, *realCostWithoutDiscount);
    if (couponCode)
        out.insert(QStringLiteral("CouponCode") + n, *couponCode);
    return out;
}
