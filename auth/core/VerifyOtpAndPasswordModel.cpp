/*
 * Converts the password reset body to and from JSON; the code is called vCode in the struct but
 * "Otp" in the JSON.
 */
#include "auth/core/VerifyOtpAndPasswordModel.h"

#include "net/JsonReader.h"

std::optional<VerifyOtpAndPasswordModel> VerifyOtpAndPasswordModel::fromJson(
    const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    const auto password = r.string(QStringLiteral("NewPassword"));
    const auto phone = r.string(QStringLiteral("PhoneNumber"));
    const auto code = r.string(QStringLiteral("Otp"));
    // A missing key is caught by the three value tests, a wrong type by the reader. Empty texts
    // pass.
    if (!r.ok() || !password || !phone || !code)
        return std::nullopt;
    return VerifyOtpAndPasswordModel { *password, *phone, *code };
}

QJsonObject VerifyOtpAndPasswordModel::toJson() const
{
    return QJsonObject { { QStringLiteral("NewPassword"), newPassword },
        { QStringLiteral("Otp"), vCode }, { QStringLiteral("PhoneNumber"), phoneNumber } };
}
