#pragma once

#include "chat/core/MessageModel.h"

// What the chat presenter tells its screen. The presenter queues each call on the
// main thread after its list has changed.
class ChatView {
public:
    virtual ~ChatView() = default;
    virtual void reloadMessages() = 0;
    virtual void reloadMessage(const MessageModel::Ref& message, int index) = 0;
    virtual void insertMessages(int count, bool atTop) = 0;
    virtual void insertSentMessage(int index) = 0;
    virtual void showPagingLoader(bool show) = 0;
};
