/*
 * Reads and writes the status block strictly: one failed read discards the whole record.
 */
#include "net/MetaModelCodable.h"

#include "net/JsonReader.h"

std::optional<MetaModelCodable> MetaModelCodable::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    MetaModelCodable m { r.string(QStringLiteral("result")), r.string(QStringLiteral("message")) };
    // The reader is asked once, after both fields were read, so its verdict covers the two
    // together.
    if (!r.ok())
        return std::nullopt;
    return m;
}

QJsonObject MetaModelCodable::toJson() const
{
    return JsonWriter()
        .put(QStringLiteral("result"), result)
        .put(QStringLiteral("message"), message)
        .result();
}
