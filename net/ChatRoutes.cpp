/*
 * Builds the requests of the trip chat and the group chat. Most factories fill Parameters under
 * fixed key names and hand them with their case to the constructor, which looks up the table row
 * and passes both to the base class. The stored case is used again in headers(), where the file
 * upload is treated apart.
 */
#include "net/ChatRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "GetOldChatMessages", nullptr, GET },
    { "getLastMessages", nullptr, GET },
    { "sendMessage", "AddChat", POST },
    { "getAllChats", "GetAllChats", GET },
    { "getGroupChatLatestMessages", "GetGroupChatFromId", GET },
    { "deleteGroupChatMessage", "DeleteGroupChatMessage", GET },
    { "joinGroup", "JoinGroup", GET },
    { "exitGroup", "ExitGroup", GET },
    { "getGroupDetails", "GetGroupDetails", GET },
    { "uploadFileToGroup", "UploadGroupChatFile", POST },
};
} // namespace

// Case order and row order must agree: sendMessage is 2 and so gets the row with "AddChat" and
// POST.
ChatRoutes::ChatRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList ChatRoutes::headers() const
{
    using enum RouteHeaders::Name;
    // The flag is true for uploadFileToGroup alone; the other nine cases pass false.
    return RouteHeaders::build({ authorization, contentType }, which == Case::uploadFileToGroup);
}

ChatRoutes ChatRoutes::GetOldChatMessages(qint64 partnerId, qint64 tripId, qint64 lastMessageId)
{
    // page is always 0 here; a caller can vary only the two ids and lastMessageId.
    return ChatRoutes(Case::GetOldChatMessages,
        Parameters { { QStringLiteral("partnerId"), partnerId },
            { QStringLiteral("tripId"), tripId },
            { QStringLiteral("lastMessageId"), lastMessageId },
            { QStringLiteral("page"), qint64(0) } });
}

ChatRoutes ChatRoutes::getLastMessages(qint64 partnerId, qint64 tripId, qint64 lastMessageId)
{
    // Same keys and values as GetOldChatMessages; only the case, and with it the table row, tells
    // the two requests apart.
    return ChatRoutes(Case::getLastMessages,
        Parameters { { QStringLiteral("partnerId"), partnerId },
            { QStringLiteral("tripId"), tripId },
            { QStringLiteral("lastMessageId"), lastMessageId },
            { QStringLiteral("page"), qint64(0) } });
}

ChatRoutes ChatRoutes::sendMessage(const Parameters& params)
{
    return ChatRoutes(Case::sendMessage, params);
}

ChatRoutes ChatRoutes::getAllChats(qint64 page)
{
    return ChatRoutes(Case::getAllChats, Parameters { { QStringLiteral("page"), page } });
}

ChatRoutes ChatRoutes::getGroupChatLatestMessages(
    std::optional<qint64> lastMessagId, qint64 groupId)
{
    Parameters p;
    // No key at all rather than an empty one when there is no last message.
    if (lastMessagId)
        p.insert(QStringLiteral("lastMessageId"), *lastMessagId);
    // GroupId is always present: without a last message it is the only key, while a last id of 0
    // still counts as one and is included.
    p.insert(QStringLiteral("GroupId"), groupId);
    return ChatRoutes(Case::getGroupChatLatestMessages, p);
}

ChatRoutes ChatRoutes::deleteGroupChatMessage(qint64 messageId)
{
    return ChatRoutes(
        Case::deleteGroupChatMessage, Parameters { { QStringLiteral("MessageId"), messageId } });
}

ChatRoutes ChatRoutes::joinGroup(qint64 groupId)
{
    return ChatRoutes(Case::joinGroup, Parameters { { QStringLiteral("GroupId"), groupId } });
}

ChatRoutes ChatRoutes::exitGroup(qint64 groupId)
{
    return ChatRoutes(Case::exitGroup, Parameters { { QStringLiteral("GroupId"), groupId } });
}

ChatRoutes ChatRoutes::getGroupDetails(qint64 groupId)
{
    return ChatRoutes(Case::getGroupDetails, Parameters { { QStringLiteral("GroupId"), groupId } });
}

ChatRoutes ChatRoutes::uploadFileToGroup()
{
    // No Parameters are given, so the base class gets std::nullopt rather than an empty set.
    return ChatRoutes(Case::uploadFileToGroup);
}
