#include "trips/core/TripDetailsCodableModel.h"

#include "net/JsonReader.h"

std::optional<TripDetailsCodableModel> TripDetailsCodableModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TripDetailsCodableModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TripDetailsCodableModel::toJson() const
{
    return JsonWriter().put(QStringLiteral("Id"), id).result();
}
