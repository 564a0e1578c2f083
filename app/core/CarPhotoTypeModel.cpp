/*
 * Converts a kind of car photo between JSON and its record; fromJson releases the record after the
 * reader has accepted both fields.
 */
#include "app/core/CarPhotoTypeModel.h"

#include "net/JsonReader.h"

std::optional<CarPhotoTypeModel> CarPhotoTypeModel::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    CarPhotoTypeModel out;
    out.name = r.string(QStringLiteral("Name"));
    out.id = r.integer64(QStringLiteral("Id"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarPhotoTypeModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}
