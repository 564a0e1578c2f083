/*
 * Converts a whole car to and from JSON, compares and hashes it by value, and builds the texts
 * that show it. The model, colour, body type, category and pricing plan are nested records that
 * decode, compare and hash through their own types. The title is built in steps: displayTitleParts
 * gathers the texts, with the model's name coming from pickerName, and displayTitle sets them into
 * the pattern. The names depend on the layout direction at the time of the call, so a stored title
 * does not follow a later change.
 */
#include "cars/core/CarsModel.h"

#include "cars/core/CarRecordHashing.h"
#include "net/JsonReader.h"

std::optional<CarsModel> CarsModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarsModel out;
    out.carModel = r.model<CarModels>(QStringLiteral("CarModel"));
    out.carPaperPhoto = r.string(QStringLiteral("CarPaperPhoto"));
    out.carPhoto = r.string(QStringLiteral("CarPhoto"));
    out.userId = r.integer64(QStringLiteral("UserId"));
    out.insurancePhoto = r.string(QStringLiteral("InsurancePhoto"));
    // The id and the nested colour are read from separate keys and never checked against each
    // other; either may be present without the other. The same holds for the model and the body
    // type.
    out.carColorId = r.integer64(QStringLiteral("CarColorId"));
    out.plateNumber = r.string(QStringLiteral("PlateNumber"));
    out.carColor = r.model<CarColors>(QStringLiteral("CarColor"));
    out.licencePhoto = r.string(QStringLiteral("LicencePhoto"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.productionYear = r.string(QStringLiteral("ProductionYear"));
    out.carType = r.model<CarTypes>(QStringLiteral("CarType"));
    out.seatCount = r.integer64(QStringLiteral("SeatCount"));
    out.carModelId = r.integer64(QStringLiteral("CarModelId"));
    out.carTypeId = r.integer64(QStringLiteral("CarTypeId"));
    out.verified = r.boolean(QStringLiteral("Verified"));
    out.isDefault = r.boolean(QStringLiteral("IsDefault"));
    out.carCategory = r.model<CarCategoryModel>(QStringLiteral("CarCategory"));
    // This plan is the car's own; the category above may carry another one, and neither is filled
    // from the other.
    out.pricingPlan = r.model<PricingPlanModel>(QStringLiteral("PricingPlan"));
    // A failure inside a nested record counts as well, so a car with a malformed colour is dropped
    // entirely.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarsModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("CarModel"), carModel);
    w.put(QStringLiteral("CarPaperPhoto"), carPaperPhoto);
    w.put(QStringLiteral("CarPhoto"), carPhoto);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("InsurancePhoto"), insurancePhoto);
    w.put(QStringLiteral("CarColorId"), carColorId);
    w.put(QStringLiteral("PlateNumber"), plateNumber);
    w.put(QStringLiteral("CarColor"), carColor);
    w.put(QStringLiteral("LicencePhoto"), licencePhoto);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("ProductionYear"), productionYear);
    w.put(QStringLiteral("CarType"), carType);
    w.put(QStringLiteral("SeatCount"), seatCount);
    w.put(QStringLiteral("CarModelId"), carModelId);
    w.put(QStringLiteral("CarTypeId"), carTypeId);
    w.put(QStringLiteral("Verified"), verified);
    w.put(QStringLiteral("IsDefault"), isDefault);
    w.put(QStringLiteral("CarCategory"), carCategory);
    w.put(QStringLiteral("PricingPlan"), pricingPlan);
    return w.result();
}

// Nested records compare by their full contents, not just by id, so two copies of a car differ as
// soon as, say, the colour's name does. Photo texts, plate and year are compared in normalized
// form.
bool CarsModel::operator==(const CarsModel& other) const
{
    return carModel == other.carModel
        && CarRecordHashing::sameText(carPaperPhoto, other.carPaperPhoto)
        && CarRecordHashing::sameText(carPhoto, other.carPhoto) && userId == other.userId
        && CarRecordHashing::sameText(insurancePhoto, other.insurancePhoto)
        && carColorId == other.carColorId
        && CarRecordHashing::sameText(plateNumber, other.plateNumber) && carColor == other.carColor
        && CarRecordHashing::sameText(licencePhoto, other.licencePhoto) && id == other.id
        && CarRecordHashing::sameText(productionYear, other.productionYear)
        && carType == other.carType && seatCount == other.seatCount
        && carModelId == other.carModelId && carTypeId == other.carTypeId
        && verified == other.verified && isDefault == other.isDefault
        && carCategory == other.carCategory && pricingPlan == other.pricingPlan;
}

// Mixes the same fields as operator==; a new field has to go into both. The nested records
// contribute their own hash().
size_t CarsModel::hash() const
{
    size_t seed = 0;
    CarRecordHashing::mix(seed, carModel);
    CarRecordHashing::mix(seed, carPaperPhoto);
    CarRecordHashing::mix(seed, carPhoto);
    CarRecordHashing::mix(seed, userId);
    CarRecordHashing::mix(seed, insurancePhoto);
    CarRecordHashing::mix(seed, carColorId);
    CarRecordHashing::mix(seed, plateNumber);
    CarRecordHashing::mix(seed, carColor);
    CarRecordHashing::mix(seed, licencePhoto);
    CarRecordHashing::mix(seed, id);
    CarRecordHashing::mix(seed, productionYear);
    CarRecordHashing::mix(seed, carType);
    CarRecordHashing::mix(seed, seatCount);
    CarRecordHashing::mix(seed, carModelId);
    CarRecordHashing::mix(seed, carTypeId);
    CarRecordHashing::mix(seed, verified);
    CarRecordHashing::mix(seed, isDefault);
    CarRecordHashing::mix(seed, carCategory);
    CarRecordHashing::mix(seed, pricingPlan);
    return seed;
}

// Empty when the nested model is absent, even if carModelId is set, and also when the model lacks
// a name for the current layout.
QString CarsModel::pickerName() const
{
    return carModel ? carModel->displayName() : QString();
}

QString CarsModel::displayTitle() const
{
    const QStringList parts = displayTitleParts();
    // The three-argument arg() fills the places in a single pass, so a name that itself contains
    // "%1" stays as it is; chained calls would substitute into it. With "Corolla", "White" and
    // "1234" the title is "Corolla White - 1234".
    return displayTitlePattern().arg(parts.at(0), parts.at(1), parts.at(2));
}

QString CarsModel::displayTitlePattern()
{
    return QStringLiteral("%1 %2 - %3");
}

// Returns three entries in the order of the pattern's places, using an empty text for whatever is
// absent. displayTitle reads indexes 0 to 2 without a check, so an entry must not be left out. The
// separators stay in the title even when all three are empty.
QStringList CarsModel::displayTitleParts() const
{
    return { pickerName(), carColor ? carColor->displayName() : QString(),
        plateNumber.value_or(QString()) };
}
