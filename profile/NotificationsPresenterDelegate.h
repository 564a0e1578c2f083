/*
 * Joins three callback interfaces into one abstract type and adds a navigation controller
 * accessor, which a concrete class has to implement.
 */
#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "app/core/Emptyable.h"
#include "app/core/LoaderErrorDelegate.h"

class NavigationController;

// The notification list as its presenter sees it.
class NotificationsPresenterDelegate : public LoaderErrorDelegate,
                                       public CustomApiErrorDelegate,
                                       public Emptyable {
public:
    virtual NavigationController* listNavigationController() const = 0;
};
