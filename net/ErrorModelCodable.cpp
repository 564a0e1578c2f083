/*
 * Reads and writes the error block under the same three keys; reading is all or nothing, so a
 * refused read drops the whole block.
 */
#include "net/ErrorModelCodable.h"

#include "net/JsonReader.h"

std::optional<ErrorModelCodable> ErrorModelCodable::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    ErrorModelCodable e;
    e.message = r.string(QStringLiteral("message"));
    e.Code = r.integer64(QStringLiteral("Code"));
    e.result = r.integer64(QStringLiteral("result"));
    // The check comes after the reads, since it has to cover all three.
    if (!r.ok())
        return std::nullopt;
    return e;
}

QJsonObject ErrorModelCodable::toJson() const
{
    return JsonWriter()
        .put(QStringLiteral("message"), message)
        .put(QStringLiteral("Code"), Code)
        .put(QStringLiteral("result"), result)
        .result();
}
