/*
 * Converts a car colour to and from JSON, picks its shown name, and compares and hashes it by
 * value.
 */
#include "cars/core/CarColors.h"

#include "cars/core/CarRecordHashing.h"
#include "net/JsonReader.h"

std::optional<CarColors> CarColors::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarColors out;
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.name = r.string(QStringLiteral("Name"));
    out.id = r.integer64(QStringLiteral("Id"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarColors::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}

QString CarColors::displayName() const
{
    return CarRecordHashing::layoutName(nameLT, name);
}

// Both names and the id must match, so the same id with a changed name is a different colour.
bool CarColors::operator==(const CarColors& other) const
{
    return CarRecordHashing::sameText(nameLT, other.nameLT)
        && CarRecordHashing::sameText(name, other.name) && id == other.id;
}

// Mixes the fields that operator== compares; mix normalizes texts just as sameText does, which
// keeps equal colours on equal hashes.
size_t CarColors::hash() const
{
    size_t seed = 0;
    CarRecordHashing::mix(seed, nameLT);
    CarRecordHashing::mix(seed, name);
    CarRecordHashing::mix(seed, id);
    return seed;
}
