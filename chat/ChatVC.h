#pragma once

#include "app/BaseVC.h"
#include "chat/core/ChatPresenter.h"
#include "chat/core/ChatView.h"

// The trip chat screen bound to its presenter.
class ChatVC : public BaseVC, public ChatView {
    Q_OBJECT
public:
    explicit ChatVC(ChatPresenter* presenter);

    ChatPresenter* presenter() const { return chatPresenter; }

    // The message table is not built yet; the presenter's calls land here.
    void reloadMessages() override { }
    void reloadMessage(const MessageModel::Ref&, int) override { }
    void insertMessages(int, bool) override { }
    void insertSentMessage(int) override { }
    void showPagingLoader(bool) override { }

private:
    ChatPresenter* chatPresenter;
};
