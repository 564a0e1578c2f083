#pragma once

#include "chat/core/ChatRepository.h"

// The chat repository over the chat routes; it keeps no state.
class ChatRepositoryImpl : public ChatRepository {
public:
    void getOldMessages(qint64 partnerId, qint64 tripId, qint64 lastMessageId, QObject* context,
        MessagesCompletion completion) override;
    void getLastMessages(qint64 partnerId, qint64 tripId, qint64 lastMessageId, QObject* context,
        MessagesCompletion completion) override;
    void sendMessage(
        const Parameters& parameters, QObject* context, MessageCompletion completion) override;
};
