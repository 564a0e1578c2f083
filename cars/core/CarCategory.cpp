/*
 * Converts the lighter category to and from JSON and picks its shown name. The coordinates are
 * doubles in JSON but floats in the record, so both directions cast them by hand, while the other
 * fields pass straight through the reader and writer.
 */
#include "cars/core/CarCategory.h"

#include "cars/core/CarRecordHashing.h"
#include "net/JsonReader.h"

std::optional<CarCategory> CarCategory::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarCategory out;
    out.plateNumber = r.string(QStringLiteral("PlateNumber"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.image = r.string(QStringLiteral("Image"));
    // The cast runs only when a number was read, so a missing key leaves the latitude absent
    // instead of 0, which would be a real position.
    if (const std::optional<double> v = r.number(QStringLiteral("Latitude")))
        out.latitude = static_cast<float>(*v);
    out.nameEN = r.string(QStringLiteral("Name"));
    // The year is text: "2015" decodes, while the bare number 2015 fails the record.
    out.productionYear = r.string(QStringLiteral("ProductionYear"));
    if (const std::optional<double> v = r.number(QStringLiteral("Longitude")))
        out.longitude = static_cast<float>(*v);
    out.priorityNumber = r.integer64(QStringLiteral("PriorityNumber"));
    out.orderNumber = r.integer64(QStringLiteral("OrderNumber"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarCategory::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("PlateNumber"), plateNumber);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Image"), image);
    // Widening does not bring back lost digits: 0.1 read into the float is written as
    // 0.10000000149011612. An absent latitude writes no key.
    if (latitude)
        w.put(QStringLiteral("Latitude"), static_cast<double>(*latitude));
    w.put(QStringLiteral("Name"), nameEN);
    w.put(QStringLiteral("ProductionYear"), productionYear);
    if (longitude)
        w.put(QStringLiteral("Longitude"), static_cast<double>(*longitude));
    w.put(QStringLiteral("PriorityNumber"), priorityNumber);
    w.put(QStringLiteral("OrderNumber"), orderNumber);
    return w.result();
}

QString CarCategory::displayName() const
{
    return CarRecordHashing::layoutName(nameLT, nameEN);
}
