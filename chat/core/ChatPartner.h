/*
 * Carries the partner's details; ChatPresenter requests messages only when both reciverId and
 * tripId are set.
 */
#pragma once

#include <QString>
#include <optional>

// Who a chat is with.
struct ChatPartner {
    std::optional<QString> partnerPhoto;
    std::optional<QString> partnerName;
    std::optional<QString> partnerIdentityId;
    std::optional<qint64> reciverId;
    std::optional<qint64> tripId;
};
