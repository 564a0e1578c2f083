/*
 * Maps a prebooked trip to and from JSON, translates between key constants and their JSON texts,
 * and builds the trip's analytics properties. fromJson() and toJson() spell the keys as literals
 * and do not consult keyTable, which serves keyText() and key(); a renamed key therefore has to
 * change in all three places. The values are not interpreted here: dates stay text, and status and
 * category ids stay plain numbers.
 */
#include "prebook/core/PrebookTripModel.h"

#include "net/JsonReader.h"

std::optional<PrebookTripModel> PrebookTripModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    PrebookTripModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.fromCaption = r.string(QStringLiteral("FromCaption"));
    out.toCaption = r.string(QStringLiteral("ToCaption"));
    out.fromLatitude = r.number(QStringLiteral("FromLatitude"));
    out.fromLongitude = r.number(QStringLiteral("FromLongitude"));
    out.toLatitude = r.number(QStringLiteral("ToLatitude"));
    out.toLongitude = r.number(QStringLiteral("ToLongitude"));
    out.sourceCity = r.string(QStringLiteral("SourceCity"));
    // DistinationCity is the spelling used here, in toJson() and in keyTable. Respelling it here
    // alone would leave the field empty when reading a record that toJson() wrote.
    out.distinationCity = r.string(QStringLiteral("DistinationCity"));
    out.userId = r.integer64(QStringLiteral("UserId"));
    // The date fields are kept as text, so their format is not checked here; code that needs a
    // moment in time has to parse them and handle a failure.
    out.startDateTime = r.string(QStringLiteral("StartDateTime"));
    out.endDateTime = r.string(QStringLiteral("EndDateTime"));
    out.expectedDistance = r.number(QStringLiteral("ExpectedDistance"));
    out.expectedCost = r.number(QStringLiteral("ExpectedCost"));
    out.realCost = r.number(QStringLiteral("RealCost"));
    out.realCostWithoutCommission = r.number(QStringLiteral("RealCostWithoutCommission"));
    out.seatCountId = r.integer64(QStringLiteral("SeatCountId"));
    // Held as a whole number and not as a boolean, despite its yes-or-no name; PaymentType further
    // down is the one read as a boolean.
    out.isGoingOnly = r.integer64(QStringLiteral("IsGoingOnly"));
    out.discountProgramId = r.integer64(QStringLiteral("DiscountProgramId"));
    out.carCategoryId = r.integer64(QStringLiteral("CarCategoryId"));
    out.prebookingTripStatusId = r.integer64(QStringLiteral("PrebookingTripStatusId"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    // The keys of an EN and LT pair differ by the LT ending alone and both fields are text, so
    // mixing them up would swap the languages without any type error.
    out.prebookingTripStatusNameEN = r.string(QStringLiteral("PrebookingTripStatusName"));
    out.prebookingTripStatusNameLT = r.string(QStringLiteral("PrebookingTripStatusNameLT"));
    out.carCategoryNameEN = r.string(QStringLiteral("CarCategoryName"));
    out.carCategoryNameLT = r.string(QStringLiteral("CarCategoryNameLT"));
    out.seatCountNameEN = r.string(QStringLiteral("SeatCountName"));
    out.seatCountNameLT = r.string(QStringLiteral("SeatCountNameLT"));
    out.description_note = r.string(QStringLiteral("Description"));
    out.returnStartDateTime = r.string(QStringLiteral("ReturnStartDateTime"));
    out.returnEndDateTime = r.string(QStringLiteral("ReturnEndDateTime"));
    out.paymentType = r.boolean(QStringLiteral("PaymentType"));
    out.couponValue = r.number(QStringLiteral("CouponValue"));
    // The elements are read as PrebookOfferModel values. The optional around the list keeps a
    // missing list apart from one with no offers.
    out.prebookingOffers = r.list<PrebookOfferModel>(QStringLiteral("PrebookingOffers"));
    out.lowOfferCost = r.number(QStringLiteral("LowOfferCost"));
    out.highOfferCost = r.number(QStringLiteral("HighOfferCost"));
    // One check covers all the reads above, so the caller gets either the whole trip or nothing,
    // never a partly filled one.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject PrebookTripModel::toJson() const
{
    // The keys mirror those in fromJson() one for one. Equality compares all the fields, so a key
    // that differs between the two methods can make a trip unequal to its own copy after writing
    // and reading back.
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("FromCaption"), fromCaption);
    w.put(QStringLiteral("ToCaption"), toCaption);
    w.put(QStringLiteral("FromLatitude"), fromLatitude);
    w.put(QStringLiteral("FromLongitude"), fromLongitude);
    w.put(QStringLiteral("ToLatitude"), toLatitude);
    w.put(QStringLiteral("ToLongitude"), toLongitude);
    w.put(QStringLiteral("SourceCity"), sourceCity);
    w.put(QStringLiteral("DistinationCity"), distinationCity);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("StartDateTime"), startDateTime);
    w.put(QStringLiteral("EndDateTime"), endDateTime);
    w.put(QStringLiteral("ExpectedDistance"), expectedDistance);
    w.put(QStringLiteral("ExpectedCost"), expectedCost);
    w.put(QStringLiteral("RealCost"), realCost);
    w.put(QStringLiteral("RealCostWithoutCommission"), realCostWithoutCommission);
    w.put(QStringLiteral("SeatCountId"), seatCountId);
    w.put(QStringLiteral("IsGoingOnly"), isGoingOnly);
    w.put(QStringLiteral("DiscountProgramId"), discountProgramId);
    w.put(QStringLiteral("CarCategoryId"), carCategoryId);
    w.put(QStringLiteral("PrebookingTripStatusId"), prebookingTripStatusId);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("PrebookingTripStatusName"), prebookingTripStatusNameEN);
    w.put(QStringLiteral("PrebookingTripStatusNameLT"), prebookingTripStatusNameLT);
    w.put(QStringLiteral("CarCategoryName"), carCategoryNameEN);
    w.put(QStringLiteral("CarCategoryNameLT"), carCategoryNameLT);
    w.put(QStringLiteral("SeatCountName"), seatCountNameEN);
    w.put(QStringLiteral("SeatCountNameLT"), seatCountNameLT);
    w.put(QStringLiteral("Description"), description_note);
    w.put(QStringLiteral("ReturnStartDateTime"), returnStartDateTime);
    w.put(QStringLiteral("ReturnEndDateTime"), returnEndDateTime);
    w.put(QStringLiteral("PaymentType"), paymentType);
    w.put(QStringLiteral("CouponValue"), couponValue);
    w.put(QStringLiteral("PrebookingOffers"), prebookingOffers);
    w.put(QStringLiteral("LowOfferCost"), lowOfferCost);
    w.put(QStringLiteral("HighOfferCost"), highOfferCost);
    return w.result();
}

namespace {
// An absent text becomes an invalid QVariant, which stays distinct from a present but empty one:
// nullopt gives QVariant(), while an empty text gives a QVariant holding a QString.
QVariant text(const std::optional<QString>& v)
{
    return v ? QVariant(*v) : QVariant();
}

// Ties one constant to its JSON text. The pointer refers to a string literal, which lives as long
// as the program, so nothing here is owned or freed.
struct KeyEntry {
    PrebookTripModel::CodingKeys key;
    const char* text;
};

// Holds one entry for each CodingKeys constant. The compiler does not enforce this: a constant
// added without a row makes keyText() return an empty string and key() find nothing for its text.
const KeyEntry keyTable[] = {
    { PrebookTripModel::CodingKeys::id, "Id" },
    { PrebookTripModel::CodingKeys::fromCaption, "FromCaption" },
    { PrebookTripModel::CodingKeys::toCaption, "ToCaption" },
    { PrebookTripModel::CodingKeys::fromLatitude, "FromLatitude" },
    { PrebookTripModel::CodingKeys::fromLongitude, "FromLongitude" },
    { PrebookTripModel::CodingKeys::toLatitude, "ToLatitude" },
    { PrebookTripModel::CodingKeys::toLongitude, "ToLongitude" },
    { PrebookTripModel::CodingKeys::sourceCity, "SourceCity" },
    { PrebookTripModel::CodingKeys::distinationCity, "DistinationCity" },
    { PrebookTripModel::CodingKeys::userId, "UserId" },
    { PrebookTripModel::CodingKeys::startDateTime, "StartDateTime" },
    { PrebookTripModel::CodingKeys::endDateTime, "EndDateTime" },
    { PrebookTripModel::CodingKeys::expectedDistance, "ExpectedDistance" },
    { PrebookTripModel::CodingKeys::expectedCost, "ExpectedCost" },
    { PrebookTripModel::CodingKeys::realCost, "RealCost" },
    { PrebookTripModel::CodingKeys::realCostWithoutCommission, "RealCostWithoutCommission" },
    { PrebookTripModel::CodingKeys::seatCountId, "SeatCountId" },
    { PrebookTripModel::CodingKeys::isGoingOnly, "IsGoingOnly" },
    { PrebookTripModel::CodingKeys::discountProgramId, "DiscountProgramId" },
    { PrebookTripModel::CodingKeys::carCategoryId, "CarCategoryId" },
    { PrebookTripModel::CodingKeys::prebookingTripStatusId, "PrebookingTripStatusId" },
    { PrebookTripModel::CodingKeys::creationDate, "CreationDate" },
    { PrebookTripModel::CodingKeys::prebookingTripStatusNameEN, "PrebookingTripStatusName" },
    { PrebookTripModel::CodingKeys::prebookingTripStatusNameLT, "PrebookingTripStatusNameLT" },
    { PrebookTripModel::CodingKeys::carCategoryNameEN, "CarCategoryName" },
    { PrebookTripModel::CodingKeys::carCategoryNameLT, "CarCategoryNameLT" },
    { PrebookTripModel::CodingKeys::seatCountNameEN, "SeatCountName" },
    { PrebookTripModel::CodingKeys::seatCountNameLT, "SeatCountNameLT" },
    { PrebookTripModel::CodingKeys::description_note, "Description" },
    { PrebookTripModel::CodingKeys::returnStartDateTime, "ReturnStartDateTime" },
    { PrebookTripModel::CodingKeys::returnEndDateTime, "ReturnEndDateTime" },
    { PrebookTripModel::CodingKeys::paymentType, "PaymentType" },
    { PrebookTripModel::CodingKeys::couponValue, "CouponValue" },
    { PrebookTripModel::CodingKeys::prebookingOffers, "PrebookingOffers" },
    { PrebookTripModel::CodingKeys::lowOfferCost, "LowOfferCost" },
    { PrebookTripModel::CodingKeys::highOfferCost, "HighOfferCost" },
};
} // namespace

QString PrebookTripModel::keyText(CodingKeys key)
{
    for (const KeyEntry& entry : keyTable) {
        if (entry.key == key)
            return QString::fromLatin1(entry.text);
    }
    // Reached only for a value with no row in the table, such as a number outside the listed
    // constants cast to CodingKeys.
    return {};
}

std::optional<PrebookTripModel::CodingKeys> PrebookTripModel::key(const QString& text)
{
    for (const KeyEntry& entry : keyTable) {
        // The comparison is exact and case-sensitive: "FromCaption" gives fromCaption, while
        // "fromCaption" gives nothing.
        if (text == QLatin1String(entry.text))
            return entry.key;
    }
    return std::nullopt;
}

QVariantMap PrebookTripModel::analyticsProperties() const
{
    // The map has the same five entries for every trip, so a missing text shows as an invalid
    // value and not as a missing entry. The cost makes no such difference: a missing realCost and
    // a realCost of 0 both report 0.0.
    return { { QStringLiteral("prebookingStartDateTime"), text(startDateTime) },
        { QStringLiteral("prebookingFromCaption"), text(fromCaption) },
        { QStringLiteral("prebookingToCaption"), text(toCaption) },
        { QStringLiteral("prebookingEndDateTime"), text(endDateTime) },
        { QStringLiteral("prebookingRealCost"), realCost.value_or(0.0) } };
}
