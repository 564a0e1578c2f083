/*
 * Checks the add-car form and builds the request body from it, and also converts the parameters
 * from and to JSON. validatedParameters works on the separate plate parts and the four photo ids
 * and returns either a body or the first error, which errorDescription turns into a text key.
 * fromJson and toJson work on the joined plateNumber and the carPhotoIds list instead, so the two
 * routes use different fields for the plate and the photos.
 */
#include "cars/core/AddCarRequestParams.h"

#include "net/JsonReader.h"

#include <QJsonArray>

namespace {

// Absent text and empty text count as the same gap.
bool empty(const std::optional<QString>& text)
{
    return !text || text->isEmpty();
}

} // namespace

// Returns a localization key, not display text; the caller translates it.
QString AddCarRequestParams::errorDescription(ValidationError error)
{
    switch (error) {
    case ValidationError::carColorIdEmpty:
        return QStringLiteral("choose_car_color");
    case ValidationError::seatCountEmpty:
        return QStringLiteral("choose_car_seats");
    case ValidationError::carTypeIdEmpty:
        return QStringLiteral("choose_car_type");
    case ValidationError::carModelIdEmpty:
        return QStringLiteral("choose_car_model");
    case ValidationError::productionYearEmpty:
        return QStringLiteral("choose_manufacture_year");
    case ValidationError::vehicleSequenceNumberEmpty:
        return QStringLiteral("car_serial_number");
    case ValidationError::plateNumberEmpty:
        return QStringLiteral("choose_car_plate");
    case ValidationError::attach_car_paper:
        return QStringLiteral("attach_car_paper");
    case ValidationError::attach_car_insurance:
        return QStringLiteral("attach_car_insurance");
    case ValidationError::attach_driving_license:
        return QStringLiteral("attach_driving_license");
    case ValidationError::attach_car_photo:
        // Leaves the switch for the shared return below, which also gives the function a result
        // for a value outside the enum.
        break;
    }
    return QStringLiteral("attach_car_photo");
}

// Joins four digits and three letters in a fixed order, such as 1,2,3,4,A,B,C. A missing part
// keeps its place as empty text, so without the second digit the result starts with 1,,3.
QString AddCarRequestParams::joinedPlate() const
{
    QStringList parts;
    for (const auto* part : { &firstNumber, &secondNumber, &thirdNumber, &fourthNumber, &leftLetter,
             &middleLetter, &rightLetter })
        parts.append(part->value_or(QString()));
    return parts.join(u',');
}

// Checks run one after another and stop at the first gap, so their order decides which message the
// user sees: the car photo first, the other three documents last. With neither a model nor a
// colour chosen, the model is reported.
AddCarRequestParams::Validated AddCarRequestParams::validatedParameters() const
{
    using enum ValidationError;
    // A failure carries an empty body, so the error has to be tested before the body is used.
    const auto fail = [](ValidationError error) { return Validated { {}, error }; };
    if (!carPhotolId)
        return fail(attach_car_photo);
    if (!carModelId)
        return fail(carModelIdEmpty);
    if (!carTypeId)
        return fail(carTypeIdEmpty);
    if (!carColorId)
        return fail(carColorIdEmpty);
    if (empty(productionYear))
        return fail(productionYearEmpty);
    // No seats, or none chosen, is a gap: a car carries at least one passenger.
    if (!seatCount || *seatCount < 1)
        return fail(seatCountEmpty);
    for (const auto* part : { &firstNumber, &secondNumber, &thirdNumber, &fourthNumber, &leftLetter,
             &middleLetter, &rightLetter }) {
        if (empty(*part))
            return fail(plateNumberEmpty);
    }
    if (empty(vehicleSequenceNumber))
        return fail(vehicleSequenceNumberEmpty);
    const QString plate = joinedPlate();
    if (!carLicenselId)
        return fail(attach_driving_license);
    if (!carInsuranceId)
        return fail(attach_car_insurance);
    if (!carPaperlId)
        return fail(attach_car_paper);
    // Every optional dereferenced here was checked above; a new field needs its own check before
    // it is added.
    return Validated {
        QJsonObject {
            { "CarColorId", *carColorId },
            { "SeatCount", *seatCount },
            { "CarTypeId", *carTypeId },
            { "CarModelId", *carModelId },
            { "ProductionYear", *productionYear },
            { "vehicleSequenceNumber", *vehicleSequenceNumber },
            { "PlateNumber", plate },
            { "IsDefault", false },
            { "CarPhotoIds",
                QJsonArray { *carLicenselId, *carPhotolId, *carInsuranceId, *carPaperlId } },
        },
        std::nullopt,
    };
}

// Gives no object at all if a photo id is not a whole number, the id list has the wrong type, or
// the reader reports a failure.
std::optional<AddCarRequestParams> AddCarRequestParams::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    AddCarRequestParams out;
    out.carColorId = r.integer64(QStringLiteral("CarColorId"));
    out.seatCount = r.integer64(QStringLiteral("SeatCount"));
    out.carTypeId = r.integer64(QStringLiteral("CarTypeId"));
    out.carModelId = r.integer64(QStringLiteral("CarModelId"));
    out.productionYear = r.string(QStringLiteral("ProductionYear"));
    out.vehicleSequenceNumber = r.string(QStringLiteral("vehicleSequenceNumber"));
    out.plateNumber = r.string(QStringLiteral("PlateNumber"));
    const QJsonValue ids = value.toObject().value(QStringLiteral("CarPhotoIds"));
    if (ids.isArray()) {
        QList<qint64> list;
        for (const QJsonValue& id : ids.toArray()) {
            // toInteger gives 0 for a number with a fraction, so 2.5 is compared with 0 and
            // refused, while 7 equals 7.0 and passes.
            if (!id.isDouble() || id.toDouble() != double(id.toInteger()))
                return std::nullopt;
            list.append(id.toInteger());
        }
        out.carPhotoIds = list;
    } else if (!ids.isUndefined() && !ids.isNull()) {
        // A missing or null list is accepted and leaves carPhotoIds unset; another type, such as a
        // string, rejects the whole value.
        return std::nullopt;
    }
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject AddCarRequestParams::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("CarColorId"), carColorId);
    w.put(QStringLiteral("SeatCount"), seatCount);
    w.put(QStringLiteral("CarTypeId"), carTypeId);
    w.put(QStringLiteral("CarModelId"), carModelId);
    w.put(QStringLiteral("ProductionYear"), productionYear);
    w.put(QStringLiteral("vehicleSequenceNumber"), vehicleSequenceNumber);
    w.put(QStringLiteral("PlateNumber"), plateNumber);
    w.put(QStringLiteral("IsDefault"), isDefault);
    // An unset list leaves the key out, while a list that is set but empty is written as an empty
    // array.
    if (carPhotoIds) {
        QJsonArray ids;
        for (qint64 id : *carPhotoIds)
            ids.append(id);
        w.put(QStringLiteral("CarPhotoIds"), ids);
    }
    return w.result();
}
