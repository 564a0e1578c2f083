#include "rides/DriverHomeVC.h"

#include "app/NotificationRouting.h"
#include "app/SocketManager.h"
#include "ui/Localization.h"

DriverHomeVC::DriverHomeVC(const QColor& statusColor)
    : BaseVCWithNavItems(statusColor)
{
    setTitle(L(QStringLiteral("home_tab")));
}

void DriverHomeVC::viewDidLoad()
{
    BaseVCWithNavItems::viewDidLoad();
    SocketManager::shared().start();
}

void DriverHomeVC::viewWillAppear(bool animated)
{
    BaseVCWithNavItems::viewWillAppear(animated);
    // Routes a launch push once; later appearances find it cleared.
    NotificationRouting::routeLaunchPush(navigationController());
}
