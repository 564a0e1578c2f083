#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The phone a verification code goes to.
struct SendVCodeModel {
    QString phoneNumber; // "phone": the national number
    QString phoneKey; // "PhoneKey": "+966"

    // Both keys are required.
    static std::optional<SendVCodeModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const SendVCodeModel&) const = default;
};
