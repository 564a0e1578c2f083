/*
 * Reads and writes the car block of a trip record, and words it for the screen and for analytics.
 * fromJson() and toJson() use the same keys, so a key changed in one must change in the other. The
 * description picks its names by the application's layout direction; the analytics map ignores it.
 */
#include "trips/core/TripCar.h"

#include "net/JsonReader.h"

#include <QGuiApplication>

namespace {
// An empty optional becomes an invalid QVariant, not an empty string, so a missing name stays
// distinct from a blank one.
QVariant optionalText(const std::optional<QString>& v)
{
    return v ? QVariant(*v) : QVariant();
}
} // namespace

std::optional<TripCar> TripCar::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TripCar out;
    out.carCategoryNameEN = r.string(QStringLiteral("CarCategoryName"));
    out.carModelNameLT = r.string(QStringLiteral("CarModelNameLT"));
    out.carCategoryNameLT = r.string(QStringLiteral("CarCategoryNameLT"));
    out.carColorNameEN = r.string(QStringLiteral("CarColorName"));
    out.carModelNameEN = r.string(QStringLiteral("CarModelName"));
    out.carId = r.integer64(QStringLiteral("CarId"));
    out.carTypeNameLT = r.string(QStringLiteral("CarTypeNameLT"));
    out.carTypeNameEN = r.string(QStringLiteral("CarTypeName"));
    out.carColorNameLT = r.string(QStringLiteral("CarColorNameLT"));
    out.carPlateNumber = r.string(QStringLiteral("CarPlateNumber"));
    out.carCategoryImage = r.string(QStringLiteral("CarCategoryImage"));
    // One check after all the reads: a failed one discards the car instead of returning it half
    // filled.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TripCar::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("CarCategoryName"), carCategoryNameEN);
    w.put(QStringLiteral("CarModelNameLT"), carModelNameLT);
    w.put(QStringLiteral("CarCategoryNameLT"), carCategoryNameLT);
    w.put(QStringLiteral("CarColorName"), carColorNameEN);
    w.put(QStringLiteral("CarModelName"), carModelNameEN);
    w.put(QStringLiteral("CarId"), carId);
    w.put(QStringLiteral("CarTypeNameLT"), carTypeNameLT);
    w.put(QStringLiteral("CarTypeName"), carTypeNameEN);
    w.put(QStringLiteral("CarColorNameLT"), carColorNameLT);
    w.put(QStringLiteral("CarPlateNumber"), carPlateNumber);
    w.put(QStringLiteral("CarCategoryImage"), carCategoryImage);
    return w.result();
}

QString TripCar::carDescription() const
{
    const QStringList parts = carDescriptionParts();
    // The three-argument arg() fills all places in one pass, so a "%1" inside a name or plate is
    // left as text. Model "Sedan", no colour and plate "123" give "Sedan  - 123": the separators
    // stay.
    return carDescriptionPattern().arg(parts.at(0), parts.at(1), parts.at(2));
}

QString TripCar::carDescriptionPattern()
{
    return QStringLiteral("%1 %2 - %3");
}

QStringList TripCar::carDescriptionParts() const
{
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // Always three entries, empty ones included, because carDescription() reads positions 0 to 2.
    return { (rtl ? carModelNameLT : carModelNameEN).value_or(QString()),
        (rtl ? carColorNameLT : carColorNameEN).value_or(QString()),
        carPlateNumber.value_or(QString()) };
}

QVariantMap TripCar::analyticsProperties() const
{
    // toJson() puts the English names under these same name keys, so the two maps are not
    // interchangeable.
    return {
        { QStringLiteral("CarCategoryName"), optionalText(carCategoryNameLT) },
        { QStringLiteral("CarTypeName"), optionalText(carTypeNameLT) },
        { QStringLiteral("CarModelName"), optionalText(carModelNameLT) },
        { QStringLiteral("CarColorName"), optionalText(carColorNameLT) },
        { QStringLiteral("CarPlateNumber"), optionalText(carPlateNumber) },
    };
}
