/*
 * Converts the body type of a driver's car to and from JSON.
 */
#include "cars/core/CarTypeModelCodable.h"

#include "net/JsonReader.h"

std::optional<CarTypeModelCodable> CarTypeModelCodable::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarTypeModelCodable out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.nameEN = r.string(QStringLiteral("Name"));
    // Tested once after the last read, so a mistyped key anywhere in the record gives nullopt
    // instead of a partly filled one.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarTypeModelCodable::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Name"), nameEN);
    return w.result();
}
