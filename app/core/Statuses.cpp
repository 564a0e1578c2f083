/*
 * Converts a status between JSON and the struct. The key "Name" maps to nameEN, so the member name
 * cannot be used to derive the key; both methods have to keep that pairing.
 */
#include "app/core/Statuses.h"

#include "net/JsonReader.h"

std::optional<Statuses> Statuses::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    Statuses out;
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.nameEN = r.string(QStringLiteral("Name"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.color = r.string(QStringLiteral("Color"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject Statuses::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Name"), nameEN);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Color"), color);
    return w.result();
}
