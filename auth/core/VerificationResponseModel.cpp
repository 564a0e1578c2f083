/*
 * Decodes the reply to a code request; a model exists only if "Vcode" is present and an integer.
 */
#include "auth/core/VerificationResponseModel.h"

#include "net/JsonReader.h"

std::optional<VerificationResponseModel> VerificationResponseModel::fromJson(
    const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    const std::optional<qint64> code = r.integer64(QStringLiteral("Vcode"));
    if (!r.ok() || !code)
        return std::nullopt;
    return VerificationResponseModel { *code };
}
