#pragma once

#include "app/PendingScreen.h"

// The in-app notification list.
class NotificationsVC : public PendingScreen {
    Q_OBJECT
public:
    explicit NotificationsVC(const QColor& statusColor);
};
