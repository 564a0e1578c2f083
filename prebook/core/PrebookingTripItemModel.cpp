/*
 * Maps one trip row between server JSON and PrebookingTripItemModel. fromJson pulls each key
 * through one JsonReader and hands out the row only if that reader still reports ok at the end.
 * toJson writes the same sixteen keys back from the same members, so the two lists have to change
 * together. A key renamed in only one of them would break the round trip.
 */
#include "prebook/core/PrebookingTripItemModel.h"

#include "net/JsonReader.h"

std::optional<PrebookingTripItemModel> PrebookingTripItemModel::fromJson(const QJsonValue& value)
{
    // One reader serves the whole row, so its state after the last read speaks for all the fields.
    JsonReader r = JsonReader::of(value);
    PrebookingTripItemModel out;
    out.tripId = r.integer64(QStringLiteral("TripId"));
    out.fromCaption = r.string(QStringLiteral("FromCaption"));
    out.toCaption = r.string(QStringLiteral("ToCaption"));
    // The English text sits under the key without a suffix, the other language under the key
    // ending in LT. Status, type and car category all follow this pairing.
    out.tripStatusNameEN = r.string(QStringLiteral("TripStatusName"));
    out.tripStatusNameLT = r.string(QStringLiteral("TripStatusNameLT"));
    out.carCategoryNameLT = r.string(QStringLiteral("CarCategoryNameLT"));
    out.carCategoryNameEN = r.string(QStringLiteral("CarCategoryName"));
    out.carCategoryImage = r.string(QStringLiteral("CarCategoryImage"));
    out.realCost = r.number(QStringLiteral("RealCost"));
    out.startDateTime = r.string(QStringLiteral("StartDateTime"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.tripStatusId = r.integer64(QStringLiteral("TripStatusId"));
    out.tripTypeId = r.integer64(QStringLiteral("TripTypeId"));
    out.tripTypeNameEN = r.string(QStringLiteral("TripTypeName"));
    out.tripTypeNameLT = r.string(QStringLiteral("TripTypeNameLT"));
    out.tripStatusColor = r.string(QStringLiteral("TripStatusColor"));
    // Checked once, after the last read. On failure the partly filled row is dropped and the
    // caller gets nullopt.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject PrebookingTripItemModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("FromCaption"), fromCaption);
    w.put(QStringLiteral("ToCaption"), toCaption);
    w.put(QStringLiteral("TripStatusName"), tripStatusNameEN);
    w.put(QStringLiteral("TripStatusNameLT"), tripStatusNameLT);
    w.put(QStringLiteral("CarCategoryNameLT"), carCategoryNameLT);
    w.put(QStringLiteral("CarCategoryName"), carCategoryNameEN);
    w.put(QStringLiteral("CarCategoryImage"), carCategoryImage);
    w.put(QStringLiteral("RealCost"), realCost);
    w.put(QStringLiteral("StartDateTime"), startDateTime);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("TripStatusId"), tripStatusId);
    w.put(QStringLiteral("TripTypeId"), tripTypeId);
    w.put(QStringLiteral("TripTypeName"), tripTypeNameEN);
    w.put(QStringLiteral("TripTypeNameLT"), tripTypeNameLT);
    w.put(QStringLiteral("TripStatusColor"), tripStatusColor);
    return w.result();
}
