/*
 * Converts a brand to and from JSON and picks the name shown for it.
 */
#include "cars/core/CarBrands.h"

#include "cars/core/CarRecordHashing.h"
#include "net/JsonReader.h"

std::optional<CarBrands> CarBrands::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarBrands out;
    out.nameLT = r.string(QStringLiteral("NameLT"));
    // The models are decoded along with the brand, so a single model with a mistyped Id makes the
    // whole brand nullopt at the final check.
    out.carModels = r.list<CarModels>(QStringLiteral("CarModels"));
    out.name = r.string(QStringLiteral("Name"));
    out.id = r.integer64(QStringLiteral("Id"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarBrands::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("CarModels"), carModels);
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}

QString CarBrands::displayName() const
{
    return CarRecordHashing::layoutName(nameLT, name);
}
