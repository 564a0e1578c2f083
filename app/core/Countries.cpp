/*
 * Reads a country record from a JSON node and writes it back under the same four keys. One
 * JsonReader serves the four reads and is asked ok() once at the end, so no half-read country gets
 * out.
 */
#include "app/core/Countries.h"

#include "net/JsonReader.h"

std::optional<Countries> Countries::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    Countries out;
    out.kMPrice = r.integer64(QStringLiteral("KMPrice"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.name = r.string(QStringLiteral("Name"));
    out.id = r.integer64(QStringLiteral("Id"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject Countries::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("KMPrice"), kMPrice);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}
