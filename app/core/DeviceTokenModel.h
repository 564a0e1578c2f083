/*
 * Declares the registration answer with its fields all optional, so an absent value stays distinct
 * from zero or empty text, in comparisons too.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The server's answer to a push-token registration.
struct DeviceTokenModel {
    std::optional<QString> oS;
    std::optional<qint64> userId;
    std::optional<QString> token;
    std::optional<qint64> id;

    static std::optional<DeviceTokenModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const DeviceTokenModel&) const = default;
};
