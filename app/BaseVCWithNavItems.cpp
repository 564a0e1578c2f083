/*
 * Once its view has loaded, puts a button in the navigation bar whose tap passes this screen's
 * navigation controller to Coordinator, which pushes the notification list.
 */
#include "app/BaseVCWithNavItems.h"

#include "app/Coordinator.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationItem.h"
#include "ui/Localization.h"

BaseVCWithNavItems::BaseVCWithNavItems(const QColor& statusColor, QWidget* parent)
    : BaseVC(statusColor, parent)
{
}

void BaseVCWithNavItems::viewDidLoad()
{
    BaseVC::viewDidLoad();
    BarButtonItem* item = BarButtonItem::withImage(
        QStringLiteral("notifications"), this, [this] { openTextNotifications(); });
    item->setAccessibleName(L(QStringLiteral("notifications")));
    // Held in a QPointer, so it reads null once the item is destroyed.
    notificationBarButton = item;
    navigationItem()->setRightBarButtonItems({ item });
}

void BaseVCWithNavItems::openTextNotifications()
{
    Coordinator::openNotifications(navigationController());
}
