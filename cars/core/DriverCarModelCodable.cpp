/*
 * Reads and writes a driver's car under fixed JSON keys and builds the texts shown for it. Reading
 * collects all fields through one reader and decides at the end whether the record holds; writing
 * puts the same fields back under the same keys. The display texts are worked out at each call and
 * never stored.
 */
#include "cars/core/DriverCarModelCodable.h"

#include "app/core/LocalizedName.h"
#include "net/JsonReader.h"

std::optional<DriverCarModelCodable> DriverCarModelCodable::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    DriverCarModelCodable out;
    out.image = r.string(QStringLiteral("Image"));
    out.plateNumber = r.string(QStringLiteral("PlateNumber"));
    out.userId = r.integer64(QStringLiteral("UserId"));
    out.verified = r.boolean(QStringLiteral("Verified"));
    out.productionYear = r.string(QStringLiteral("ProductionYear"));
    out.carTypeId = r.integer64(QStringLiteral("CarTypeId"));
    out.carCategoryId = r.integer64(QStringLiteral("CarCategoryId"));
    out.referenceNumber = r.string(QStringLiteral("ReferenceNumber"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.isDefault = r.boolean(QStringLiteral("IsDefault"));
    out.vehicleSequenceNumber = r.string(QStringLiteral("VehicleSequenceNumber"));
    out.carColorId = r.integer64(QStringLiteral("CarColorId"));
    out.carModelId = r.integer64(QStringLiteral("CarModelId"));
    out.seatCount = r.integer64(QStringLiteral("SeatCount"));
    // The nested records are read independently of the id fields above: a CarTypeId can be present
    // without a CarType object, and the other way round.
    out.carCategory = r.model<CarCategory>(QStringLiteral("CarCategory"));
    out.carType = r.model<CarTypeModelCodable>(QStringLiteral("CarType"));
    out.carModel = r.model<CarModelModelCodable>(QStringLiteral("CarModel"));
    out.carColor = r.model<CarColorModelCodable>(QStringLiteral("CarColor"));
    // Asked after the last read, so one check covers the whole record and a caller never gets a
    // half-read car.
    if (!r.ok())
        return std::nullopt;
    return out;
}

// A key spelled differently here than in fromJson would lose its value on a round trip.
QJsonObject DriverCarModelCodable::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Image"), image);
    w.put(QStringLiteral("PlateNumber"), plateNumber);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("Verified"), verified);
    w.put(QStringLiteral("ProductionYear"), productionYear);
    w.put(QStringLiteral("CarTypeId"), carTypeId);
    w.put(QStringLiteral("CarCategoryId"), carCategoryId);
    w.put(QStringLiteral("ReferenceNumber"), referenceNumber);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("IsDefault"), isDefault);
    w.put(QStringLiteral("VehicleSequenceNumber"), vehicleSequenceNumber);
    w.put(QStringLiteral("CarColorId"), carColorId);
    w.put(QStringLiteral("CarModelId"), carModelId);
    w.put(QStringLiteral("SeatCount"), seatCount);
    w.put(QStringLiteral("CarCategory"), carCategory);
    w.put(QStringLiteral("CarType"), carType);
    w.put(QStringLiteral("CarModel"), carModel);
    w.put(QStringLiteral("CarColor"), carColor);
    return w.result();
}

QString DriverCarModelCodable::displayTitle() const
{
    const QStringList parts = displayTitleParts();
    // One arg() call fills all three markers in a single pass, so a name that itself contains %2
    // is shown as it is. A missing colour leaves its spaces: "Sedan", "" and "AB 12" give "Sedan
    // - AB 12".
    return displayTitlePattern().arg(parts.at(0), parts.at(1), parts.at(2));
}

QString DriverCarModelCodable::displayTitlePattern()
{
    return QStringLiteral("%1 %2 - %3");
}

QStringList DriverCarModelCodable::displayTitleParts() const
{
    // The list has three entries whatever is missing, as displayTitle reads positions 0 to 2
    // without checking the length.
    return { carModel ? localizedName(carModel->nameEN, carModel->nameLT) : QString(),
        carColor ? localizedName(carColor->nameEN, carColor->nameLT) : QString(),
        plateNumber.value_or(QString()) };
}

QString DriverCarModelCodable::categoryName() const
{
    return carCategory ? localizedName(carCategory->nameEN, carCategory->nameLT) : QString();
}
