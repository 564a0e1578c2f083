/*
 * Holds a chat list entry in which every field is optional, so a value that is absent stays
 * distinct from an empty string or a zero. Adding a coded field means changing both fromJson() and
 * toJson().
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One entry of a group chat list.
struct ChatModel {
    std::optional<QString> lastMessage;
    std::optional<QString> lastMessageSenderName;
    std::optional<qint64> lastMessageSenderId;
    std::optional<QString> groupName;
    std::optional<QString> lastMessageSenderImage;
    std::optional<qint64> groupMemberCount;
    std::optional<qint64> unseenMessagesCount;
    std::optional<qint64> groupId;
    std::optional<QString> groupImage;
    std::optional<qint64> id; // not coded
    std::optional<QString> messageDateTime;
    std::optional<qint64> fileTypeId;

    static std::optional<ChatModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
