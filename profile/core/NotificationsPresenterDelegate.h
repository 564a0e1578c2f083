#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "app/core/Emptyable.h"
#include "app/core/UserNotificationsModel.h"

// The notification list as its presenter sees it.
class NotificationsPresenterDelegate : public CustomApiErrorDelegate, public Emptyable {
public:
    // Opens what a chosen row points at, from the list's navigation.
    virtual void didSelectNotification(const UserNotificationsModel& row) = 0;
};
