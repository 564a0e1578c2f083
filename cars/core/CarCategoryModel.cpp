/*
 * Converts a ride category and its nested pricing plan to and from JSON, picks its shown name, and
 * gives it value equality and a hash so that it can key Qt's hash containers. The equality and the
 * hash work over the same eleven fields, and the qHash overload in the header feeds on the hash.
 * CarsModel relies on both when it compares and hashes the category it holds.
 */
#include "cars/core/CarCategoryModel.h"

#include "cars/core/CarRecordHashing.h"
#include "net/JsonReader.h"

std::optional<CarCategoryModel> CarCategoryModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarCategoryModel out;
    out.pricingPlan = r.model<PricingPlanModel>(QStringLiteral("PricingPlan"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.priorityNumber = r.integer64(QStringLiteral("PriorityNumber"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.distanceInMeters = r.number(QStringLiteral("DistanceInMetersToDistination"));
    out.durationInSeconds = r.number(QStringLiteral("DurationInSecondsToDistination"));
    out.latitude = r.number(QStringLiteral("Latitude"));
    out.name = r.string(QStringLiteral("Name"));
    out.longitude = r.number(QStringLiteral("Longitude"));
    out.image = r.string(QStringLiteral("Image"));
    out.orderNumber = r.integer64(QStringLiteral("OrderNumber"));
    // The reads above run without individual checks; this one test decides for all of them, so a
    // half-filled record never leaves the function.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarCategoryModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("PricingPlan"), pricingPlan);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("PriorityNumber"), priorityNumber);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("DistanceInMetersToDistination"), distanceInMeters);
    w.put(QStringLiteral("DurationInSecondsToDistination"), durationInSeconds);
    w.put(QStringLiteral("Latitude"), latitude);
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("Longitude"), longitude);
    w.put(QStringLiteral("Image"), image);
    w.put(QStringLiteral("OrderNumber"), orderNumber);
    return w.result();
}

QString CarCategoryModel::displayName() const
{
    return CarRecordHashing::layoutName(nameLT, name);
}

// Two absent fields count as equal, and an absent one differs from a present zero or empty text.
// Texts go through sameText, so an accented letter matches whether it is stored as one code point
// or as a base letter plus a combining mark. The numbers are compared exactly, with no tolerance
// for the coordinates.
bool CarCategoryModel::operator==(const CarCategoryModel& other) const
{
    return pricingPlan == other.pricingPlan && id == other.id
        && priorityNumber == other.priorityNumber
        && CarRecordHashing::sameText(nameLT, other.nameLT)
        && distanceInMeters == other.distanceInMeters
        && durationInSeconds == other.durationInSeconds && latitude == other.latitude
        && CarRecordHashing::sameText(name, other.name) && longitude == other.longitude
        && CarRecordHashing::sameText(image, other.image) && orderNumber == other.orderNumber;
}

// Must cover no field that operator== ignores, or equal records could hash differently and be
// missed in a lookup. A field added to one belongs in the other. The order of the mix calls
// matters to the result, since each step folds the previous seed in.
size_t CarCategoryModel::hash() const
{
    size_t seed = 0;
    CarRecordHashing::mix(seed, pricingPlan);
    CarRecordHashing::mix(seed, id);
    CarRecordHashing::mix(seed, priorityNumber);
    CarRecordHashing::mix(seed, nameLT);
    CarRecordHashing::mix(seed, distanceInMeters);
    CarRecordHashing::mix(seed, durationInSeconds);
    CarRecordHashing::mix(seed, latitude);
    CarRecordHashing::mix(seed, name);
    CarRecordHashing::mix(seed, longitude);
    CarRecordHashing::mix(seed, image);
    CarRecordHashing::mix(seed, orderNumber);
    return seed;
}
