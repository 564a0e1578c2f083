#include "chat/ChatVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ChatVC::ChatVC(ChatPresenter* presenter)
    : BaseVC(AppColors::background())
    , chatPresenter(presenter)
{
    setTitle(L(QStringLiteral("chat")));
}
