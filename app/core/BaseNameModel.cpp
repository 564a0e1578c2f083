/*
 * Converts an id-and-name item between JSON and its record. The English name uses the plain key
 * "Name", and the reader is checked once, after all three reads.
 */
#include "app/core/BaseNameModel.h"

#include "net/JsonReader.h"

std::optional<BaseNameModel> BaseNameModel::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    BaseNameModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.nameEN = r.string(QStringLiteral("Name"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject BaseNameModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Name"), nameEN);
    w.put(QStringLiteral("NameLT"), nameLT);
    return w.result();
}
