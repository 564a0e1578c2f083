#pragma once

class NavigationController;
struct UserNotificationsModel;

// Routing of pushes that do not arrive through a tap: the launch push, routed once
// by the first home screen, and rows of the in-app notification list.
class NotificationRouting {
public:
    // The first home screen to appear: clears the launched-from-push flag and, when
    // the launch push had a type code, routes it once with its trip id.
    static void routeLaunchPush(NavigationController* navigationController);
    // A tapped row: routed by its type unless the type is absent or 1 (the list is
    // already open).
    static void routeListRow(
        const UserNotificationsModel& row, NavigationController* navigationController);
};
