#pragma once

#include "app/BaseVC.h"
#include "chat/core/ChatPresenter.h"

// The trip chat screen bound to its presenter.
class ChatVC : public BaseVC {
    Q_OBJECT
public:
    explicit ChatVC(ChatPresenter* presenter);

    ChatPresenter* presenter() const { return chatPresenter; }

private:
    ChatPresenter* chatPresenter;
};
