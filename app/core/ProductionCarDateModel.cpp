/*
 * Converts a production year entry between JSON and the struct; the year stays text in both
 * directions, while the id is a 64-bit integer.
 */
#include "app/core/ProductionCarDateModel.h"

#include "net/JsonReader.h"

std::optional<ProductionCarDateModel> ProductionCarDateModel::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    ProductionCarDateModel out;
    out.date = r.string(QStringLiteral("Date"));
    out.id = r.integer64(QStringLiteral("Id"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject ProductionCarDateModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Date"), date);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}
