#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The body of a password reset: the new password, the code and the phone.
struct VerifyOtpAndPasswordModel {
    QString newPassword; // "NewPassword"
    QString phoneNumber; // "PhoneNumber": national number
    QString vCode; // "Otp"

    // All three keys are required.
    static std::optional<VerifyOtpAndPasswordModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
