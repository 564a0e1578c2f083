/*
 * Converts the server's record of an uploaded car photo to and from JSON.
 */
#include "cars/core/CarImageModel.h"

#include "net/JsonReader.h"

std::optional<CarImageModel> CarImageModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarImageModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.carId = r.integer64(QStringLiteral("CarId"));
    out.path = r.string(QStringLiteral("Path"));
    // Kept as a plain number and not checked against a set of known kinds, so an unfamiliar value
    // still decodes.
    out.photoType = r.integer64(QStringLiteral("PhotoType"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarImageModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("CarId"), carId);
    w.put(QStringLiteral("Path"), path);
    w.put(QStringLiteral("PhotoType"), photoType);
    return w.result();
}
