/*
 * Converts a chat list entry from and to JSON under the same eleven keys. The id field takes no
 * part in either direction, so it is lost on a round trip.
 */
#include "chat/core/ChatModel.h"

#include "net/JsonReader.h"

std::optional<ChatModel> ChatModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    ChatModel m;
    m.lastMessage = r.string(QStringLiteral("LastMessage"));
    m.lastMessageSenderName = r.string(QStringLiteral("LastMessageSenderName"));
    m.lastMessageSenderId = r.integer64(QStringLiteral("LastMessageSenderId"));
    m.groupName = r.string(QStringLiteral("GroupName"));
    m.lastMessageSenderImage = r.string(QStringLiteral("LastMessageSenderImage"));
    m.groupMemberCount = r.integer64(QStringLiteral("GroupMemberCount"));
    m.unseenMessagesCount = r.integer64(QStringLiteral("UnseenMessagesCount"));
    m.groupId = r.integer64(QStringLiteral("GroupId"));
    m.groupImage = r.string(QStringLiteral("GroupImage"));
    m.messageDateTime = r.string(QStringLiteral("MessageDateTime"));
    m.fileTypeId = r.integer64(QStringLiteral("FileTypeId"));
    // Asked once after all the reads: if the reader reports a failure, the whole entry is dropped
    // rather than returned half filled.
    if (!r.ok())
        return std::nullopt;
    return m;
}

QJsonObject ChatModel::toJson() const
{
    QJsonObject o;
    // Generic, so it serves both strings and integers. It tests presence, not value: an unseen
    // count of 0 is written as 0, while an absent one leaves its key out.
    auto put = [&o](const char* key, const auto& v) {
        if (v)
            o.insert(QLatin1String(key), *v);
    };
    put("LastMessage", lastMessage);
    put("LastMessageSenderName", lastMessageSenderName);
    put("LastMessageSenderId", lastMessageSenderId);
    put("GroupName", groupName);
    put("LastMessageSenderImage", lastMessageSenderImage);
    put("GroupMemberCount", groupMemberCount);
    put("UnseenMessagesCount", unseenMessagesCount);
    put("GroupId", groupId);
    put("GroupImage", groupImage);
    put("MessageDateTime", messageDateTime);
    put("FileTypeId", fileTypeId);
    return o;
}
