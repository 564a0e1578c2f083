/*
 * Passes launch pushes and list rows on to Coordinator::routeNotification after filtering out
 * those that lead nowhere. The launch push is read from the static LaunchState, whose flag makes
 * it a one-time event.
 */
#include "app/NotificationRouting.h"

#include "app/AppDelegate.h"
#include "app/Coordinator.h"
#include "app/core/NotificationType.h"
#include "app/core/UserNotificationsModel.h"

void NotificationRouting::routeLaunchPush(NavigationController* navigationController)
{
    if (!LaunchState::launchedFromPush)
        return;
    // Cleared before the type is checked, so a push without a type is used up as well and later
    // calls return at once.
    LaunchState::launchedFromPush = false;
    const LaunchPushResult& push = LaunchState::launchPushTrip;
    if (!push.notificationType)
        return;
    // A missing trip does not stop the routing; the type is passed on with no trip id.
    const std::optional<qint64> tripId = push.trip ? push.trip->id : std::nullopt;
    Coordinator::routeNotification(tripId, *push.notificationType, navigationController);
}

void NotificationRouting::routeListRow(
    const UserNotificationsModel& row, NavigationController* navigationController)
{
    if (!row.notificationType
        || notificationType(*row.notificationType) == NotificationType::general)
        return;
    Coordinator::routeNotification(row.tripId, *row.notificationType, navigationController);
}
