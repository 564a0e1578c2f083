#pragma once

#include "app/PendingScreen.h"
#include "chat/ChatPresenter.h"

// The trip chat screen bound to its presenter.
class ChatVC : public PendingScreen {
    Q_OBJECT
public:
    explicit ChatVC(ChatPresenter* presenter);

    ChatPresenter* presenter() const { return chatPresenter; }

private:
    ChatPresenter* chatPresenter;
};
