/*
 * Converts a body type to and from JSON, picks its shown name, and compares and hashes it by
 * value.
 */
#include "cars/core/CarTypes.h"

#include "cars/core/CarRecordHashing.h"
#include "net/JsonReader.h"

std::optional<CarTypes> CarTypes::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarTypes out;
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.nameEN = r.string(QStringLiteral("Name"));
    out.id = r.integer64(QStringLiteral("Id"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarTypes::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Name"), nameEN);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}

QString CarTypes::displayName() const
{
    return CarRecordHashing::layoutName(nameLT, nameEN);
}

// Names match after normalization, while the id must match exactly; an absent id equals only
// another absent id.
bool CarTypes::operator==(const CarTypes& other) const
{
    return CarRecordHashing::sameText(nameLT, other.nameLT)
        && CarRecordHashing::sameText(nameEN, other.nameEN) && id == other.id;
}

// Covers the same three fields as operator==, so equal body types land in the same bucket of a
// hash container.
size_t CarTypes::hash() const
{
    size_t seed = 0;
    CarRecordHashing::mix(seed, nameLT);
    CarRecordHashing::mix(seed, nameEN);
    CarRecordHashing::mix(seed, id);
    return seed;
}
