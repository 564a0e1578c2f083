#pragma once

#include "app/BaseVC.h"

struct UserNotificationsModel;

// The in-app notification list.
class NotificationsVC : public BaseVC {
    Q_OBJECT
public:
    explicit NotificationsVC(const QColor& statusColor);

    // A tapped row: routed by its type on this screen's navigation stack. The list
    // itself calls this once its rows land.
    void didSelectNotification(const UserNotificationsModel& row);
};
