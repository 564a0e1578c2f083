/*
 * Turns a push's user info into a trip id and a type code, and later routes them on the navigation
 * controller found at construction. Building the object only captures and parses; nothing is shown
 * until route is called.
 */
#include "app/NotificationManager.h"

#include "app/Coordinator.h"
#include "app/core/PushPayload.h"
#include "platform/uikit/NavigationController.h"
#include "ui/ViewControllerExtensions.h"

NotificationManager::NotificationManager(const QVariantMap& userInfo)
{
    ViewController* top = ViewControllerExtensions::keyWindowTopMostViewController();
    navigationController = top ? top->navigationController() : nullptr;
    notification = userInfo;
    parsePayload();
}

void NotificationManager::parsePayload()
{
    // A key that is missing leaves its field untouched, so parsing again after replacing
    // notification can keep an earlier value.
    if (!notification)
        return;
    if (notification->contains(QStringLiteral("TripId")))
        tripId = PushPayload::integerValue(notification->value(QStringLiteral("TripId")));
    if (notification->contains(QStringLiteral("NotificationType")))
        notificationTypeId
            = PushPayload::integerValue(notification->value(QStringLiteral("NotificationType")));
}

void NotificationManager::route() const
{
    // The QPointer becomes null if the controller is destroyed between construction and routing,
    // and the push is then dropped.
    NavigationController* navigation = navigationController;
    if (!navigation)
        return;
    navigation->setNavigationBarHidden(false, true);
    Coordinator::routeNotification(tripId, notificationTypeId.value_or(0), navigation);
}
