/*
 * Adds a menu button to a screen when its view loads.
 */
#include "app/BaseTabBarWithSideMenu.h"

#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationItem.h"

BaseTabBarWithSideMenu::BaseTabBarWithSideMenu(const QColor& statusColor, QWidget* parent)
    : BaseVC(statusColor, parent)
{
}

void BaseTabBarWithSideMenu::viewDidLoad()
{
    // The base class sets up the view first; the item is then kept in sideMenuItem so that others
    // can reach it.
    BaseVC::viewDidLoad();
    BarButtonItem* item = BarButtonItem::withImage(
        QStringLiteral("baseline_menu_black_24pt"), this, [this] { showSideMenu(); });
    sideMenuItem = item;
    navigationItem()->setLeftBarButtonItems({ item });
}
