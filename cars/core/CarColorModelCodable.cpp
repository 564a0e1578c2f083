/*
 * Converts the colour of a driver's car to and from JSON, with both names kept as read.
 */
#include "cars/core/CarColorModelCodable.h"

#include "net/JsonReader.h"

std::optional<CarColorModelCodable> CarColorModelCodable::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarColorModelCodable out;
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.nameEN = r.string(QStringLiteral("Name"));
    // Absent keys pass this check and leave empty fields; a mistyped one makes the result nullopt.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarColorModelCodable::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Name"), nameEN);
    return w.result();
}
