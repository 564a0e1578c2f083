#pragma once

#include "chat/core/MessageModel.h"
#include "net/CustomAPIError.h"

#include <QList>
#include <QObject>
#include <functional>
#include <variant>

// The chat's server operations. Each completion runs once on the main thread, with a
// value or an error, and not at all once context is gone.
class ChatRepository {
public:
    using MessagesResult = std::variant<QList<MessageModel::Ref>, CustomAPIError>;
    using MessageResult = std::variant<MessageModel::Ref, CustomAPIError>;
    using MessagesCompletion = std::function<void(const MessagesResult&)>;
    using MessageCompletion = std::function<void(const MessageResult&)>;

    virtual ~ChatRepository() = default;
    virtual void getOldMessages(qint64 partnerId, qint64 tripId, qint64 lastMessageId,
        QObject* context, MessagesCompletion completion)
        = 0;
    virtual void getLastMessages(qint64 partnerId, qint64 tripId, qint64 lastMessageId,
        QObject* context, MessagesCompletion completion)
        = 0;
    virtual void sendMessage(
        const Parameters& parameters, QObject* context, MessageCompletion completion)
        = 0;
};
