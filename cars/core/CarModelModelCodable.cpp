/*
 * Converts the brand model of a driver's car to and from JSON.
 */
#include "cars/core/CarModelModelCodable.h"

#include "net/JsonReader.h"

std::optional<CarModelModelCodable> CarModelModelCodable::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarModelModelCodable out;
    // Only the brand's id is held here, not the brand itself; a missing id leaves the field absent
    // and does not fail the record.
    out.carBrandId = r.integer64(QStringLiteral("CarBrandId"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.nameEN = r.string(QStringLiteral("Name"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarModelModelCodable::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("CarBrandId"), carBrandId);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Name"), nameEN);
    return w.result();
}
