/*
 * Reads the result of a registry check into a shared instance and writes it back under the same
 * four keys.
 */
#include "cars/core/WaselResponse.h"

#include "net/JsonReader.h"

std::shared_ptr<WaselResponse> WaselResponse::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    auto out = std::make_shared<WaselResponse>();
    out->resultCode = r.integer64(QStringLiteral("resultCode"));
    out->resultMessage = r.string(QStringLiteral("resultMessage"));
    out->valid = r.boolean(QStringLiteral("valid"));
    out->referenceNumber = r.integer64(QStringLiteral("referenceNumber"));
    // A failed read gives a null pointer, not an instance with gaps, so callers must test for null
    // before use.
    if (!r.ok())
        return nullptr;
    return out;
}

QJsonObject WaselResponse::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("resultCode"), resultCode);
    w.put(QStringLiteral("resultMessage"), resultMessage);
    w.put(QStringLiteral("valid"), valid);
    w.put(QStringLiteral("referenceNumber"), referenceNumber);
    return w.result();
}
