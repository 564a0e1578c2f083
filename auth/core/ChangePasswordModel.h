#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The body of a password change.
struct ChangePasswordModel {
    QString newPassword; // "NewPassword"
    QString oldPassword; // "OldPassword"

    static std::optional<ChangePasswordModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
