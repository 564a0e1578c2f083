#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One row of the in-app notification list. Every field is optional.
struct UserNotificationsModel {
    std::optional<qint64> senderId;
    std::optional<qint64> reservationId;
    std::optional<QString> senderName;
    std::optional<QString> messageLT; // the text in the other language
    std::optional<qint64> tripId;
    std::optional<qint64> receiverId;
    std::optional<QString> senderPhoto;
    std::optional<QString> message;
    std::optional<QString> creationDate;
    std::optional<qint64> id;
    std::optional<qint64> notificationType;

    static std::optional<UserNotificationsModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const UserNotificationsModel&) const = default;
};
