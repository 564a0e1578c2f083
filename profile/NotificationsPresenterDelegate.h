#pragma once

#include "ui/CustomApiErrorDelegate.h"
#include "ui/Emptyable.h"
#include "ui/LoaderErrorDelegate.h"

class NavigationController;

// The notification list as its presenter sees it.
class NotificationsPresenterDelegate : public LoaderErrorDelegate,
                                       public CustomApiErrorDelegate,
                                       public Emptyable {
public:
    virtual NavigationController* listNavigationController() const = 0;
};
