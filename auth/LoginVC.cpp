#include "auth/LoginVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

LoginVC::LoginVC(const QColor& statusColor)
    : PendingScreen(L(QStringLiteral("login")), statusColor)
{
}
