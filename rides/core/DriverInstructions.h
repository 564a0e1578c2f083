#pragma once

#include "profile/core/UserPreference.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <optional>

// The captain's ride preferences in a trip record ("DriverInstructions").
struct DriverInstructions {
    std::optional<bool> haveWifi;
    std::optional<bool> haveChargeMobile;
    std::optional<bool> likeSpeaking;
    std::optional<bool> likeMusic;
    std::optional<bool> haveAirCondition;
    std::optional<bool> deliverPost;
    std::optional<bool> likePets;
    std::optional<bool> likeSmoking;

    static std::optional<DriverInstructions> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // Always the eight preferences in display order; absent flags are inactive.
    // The luggage preference is the server's pets flag.
    QList<UserPreference> userPreferences() const;

    bool operator==(const DriverInstructions&) const = default;
};
