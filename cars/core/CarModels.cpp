/*
 * Converts one model of a brand to and from JSON, picks its shown name, and compares and hashes it
 * by value. CarBrands holds a list of these, and CarsModel holds one and takes its picker name
 * from it.
 */
#include "cars/core/CarModels.h"

#include "cars/core/CarRecordHashing.h"
#include "net/JsonReader.h"

std::optional<CarModels> CarModels::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarModels out;
    out.carBrandId = r.integer64(QStringLiteral("CarBrandId"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.name = r.string(QStringLiteral("Name"));
    out.id = r.integer64(QStringLiteral("Id"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarModels::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("CarBrandId"), carBrandId);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}

QString CarModels::displayName() const
{
    return CarRecordHashing::layoutName(nameLT, name);
}

// The brand id takes part, so models with the same names under different brands stay distinct.
bool CarModels::operator==(const CarModels& other) const
{
    return carBrandId == other.carBrandId && CarRecordHashing::sameText(nameLT, other.nameLT)
        && CarRecordHashing::sameText(name, other.name) && id == other.id;
}

// Keep these fields in step with operator==: mixing one that it ignores would give equal models
// different hashes.
size_t CarModels::hash() const
{
    size_t seed = 0;
    CarRecordHashing::mix(seed, carBrandId);
    CarRecordHashing::mix(seed, nameLT);
    CarRecordHashing::mix(seed, name);
    CarRecordHashing::mix(seed, id);
    return seed;
}
