/*
 * Holds the referral rules as optional fields, so a value that was not given stays distinct from a
 * given 0.
 */
#pragma once

#include "net/JsonNode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// Referral point rules.
struct ReferralSettingModel {
    std::optional<qint64> id;
    std::optional<qint64> newUserRegistrationPoint;
    std::optional<qint64> invitorUserRegistrationPoint;
    std::optional<qint64> tripJoinPoint;
    std::optional<qint64> exchangePoint;
    std::optional<qint64> numberOfFriends;
    // The one fractional field; the points and counts are whole numbers.
    std::optional<double> exchangeRate;

    static std::optional<ReferralSettingModel> fromJson(const JsonNode& value);
    QJsonObject toJson() const;
};
