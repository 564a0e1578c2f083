/*
 * Gives every chat request its own factory and keeps the constructor private, so a route comes
 * with the parameters its factory put together.
 */
#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// The trip chat between passenger and captain, and the group chat. The only
// routes without the request-key header.
class ChatRoutes final : public RouteCase {
public:
    // The values index the row table, so adding, removing or moving a case means the same change
    // there.
    enum class Case {
        GetOldChatMessages,
        getLastMessages,
        sendMessage,
        getAllChats,
        getGroupChatLatestMessages,
        deleteGroupChatMessage,
        joinGroup,
        exitGroup,
        getGroupDetails,
        uploadFileToGroup
    };

    static ChatRoutes GetOldChatMessages(qint64 partnerId, qint64 tripId, qint64 lastMessageId);
    static ChatRoutes getLastMessages(qint64 partnerId, qint64 tripId, qint64 lastMessageId);
    static ChatRoutes sendMessage(const Parameters& params);
    static ChatRoutes getAllChats(qint64 page);
    static ChatRoutes getGroupChatLatestMessages(
        std::optional<qint64> lastMessagId, qint64 groupId);
    static ChatRoutes deleteGroupChatMessage(qint64 messageId);
    static ChatRoutes joinGroup(qint64 groupId);
    static ChatRoutes exitGroup(qint64 groupId);
    static ChatRoutes getGroupDetails(qint64 groupId);
    static ChatRoutes uploadFileToGroup();

    // Lets a caller tell the cases apart after the route is built.
    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    ChatRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    // Set from the constructor's argument; headers() reads it to single out uploadFileToGroup.
    Case which;
};
