#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <optional>

// The reply to a code request. The code itself is only decoded, never shown, logged
// or written back.
struct VerificationResponseModel {
    qint64 vcode = 0; // "Vcode", required

    static std::optional<VerificationResponseModel> fromJson(const QJsonValue& value);
    // The code stays out of the written form.
    QJsonObject toJson() const { return {}; }
};
