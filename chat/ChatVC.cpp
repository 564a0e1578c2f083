#include "chat/ChatVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ChatVC::ChatVC(ChatPresenter* presenter)
    : PendingScreen(L(QStringLiteral("chat")), AppColors::background())
    , chatPresenter(presenter)
{
}
