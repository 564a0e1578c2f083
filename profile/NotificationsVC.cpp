#include "profile/NotificationsVC.h"

#include "app/NotificationRouting.h"
#include "app/core/UserNotificationsModel.h"
#include "ui/Localization.h"

NotificationsVC::NotificationsVC(const QColor& statusColor)
    : BaseVC(statusColor)
{
    setTitle(L(QStringLiteral("notifications")));
}

void NotificationsVC::didSelectNotification(const UserNotificationsModel& row)
{
    NotificationRouting::routeListRow(row, navigationController());
}
