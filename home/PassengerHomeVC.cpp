#include "home/PassengerHomeVC.h"

#include "app/NotificationRouting.h"
#include "app/SocketManager.h"
#include "ui/Localization.h"

PassengerHomeVC::PassengerHomeVC(const QColor& statusColor)
    : BaseVCWithNavItems(statusColor)
{
    setTitle(L(QStringLiteral("home_tab")));
}

void PassengerHomeVC::viewDidLoad()
{
    BaseVCWithNavItems::viewDidLoad();
    SocketManager::shared().start();
}

void PassengerHomeVC::viewWillAppear(bool animated)
{
    BaseVCWithNavItems::viewWillAppear(animated);
    // Routes a launch push once; later appearances find it cleared.
    NotificationRouting::routeLaunchPush(navigationController());
}
