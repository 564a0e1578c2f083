#include "auth/LoginVC.h"

#include "ui/Localization.h"

LoginVC::LoginVC(const QColor& statusColor)
    : BaseVC(statusColor)
{
    setTitle(L(QStringLiteral("login")));
}
