#include "profile/NotificationsVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

NotificationsVC::NotificationsVC(const QColor& statusColor)
    : PendingScreen(L(QStringLiteral("notifications")), statusColor)
{
}
