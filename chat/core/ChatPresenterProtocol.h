#pragma once

#include "chat/core/ChatPartner.h"
#include "chat/core/MessageModel.h"

#include <QList>
#include <optional>

// The chat presenter as its screen and the outgoing cells hold it.
class ChatPresenterProtocol {
public:
    virtual ~ChatPresenterProtocol() = default;
    // Newest first: index 0 is the bottom row.
    virtual const QList<MessageModel::Ref>& messages() const = 0;
    virtual const std::optional<ChatPartner>& partner() const = 0;
    // The first page, when the screen's view has loaded.
    virtual void loadFirstMessages() = 0;
    // Older messages, when the oldest row is about to show.
    virtual void loadMoreMessages() = 0;
    virtual void sendMessage(const MessageModel::Ref& message) = 0;
    virtual void resendMessage(const MessageModel::Ref& message) = 0;
};
