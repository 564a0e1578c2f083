/*
 * Converts the password-change body between JSON and its struct, using the same two keys in both
 * directions.
 */
#include "auth/core/ChangePasswordModel.h"

#include "net/JsonReader.h"

std::optional<ChangePasswordModel> ChangePasswordModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    const auto next = r.string(QStringLiteral("NewPassword"));
    const auto old = r.string(QStringLiteral("OldPassword"));
    // One missing key rejects the whole record, so no half-filled body comes out.
    if (!r.ok() || !next || !old)
        return std::nullopt;
    return ChangePasswordModel { *next, *old };
}

QJsonObject ChangePasswordModel::toJson() const
{
    return QJsonObject { { QStringLiteral("NewPassword"), newPassword },
        { QStringLiteral("OldPassword"), oldPassword } };
}
