/*
 * Restyles the navigation bar on each appearance rather than once at load, because the bar belongs
 * to the navigation controller and not to this screen.
 */
#include "app/ViewControllerWithTransparentNav.h"

#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"

ViewControllerWithTransparentNav::ViewControllerWithTransparentNav(
    const QColor& statusColor, QWidget* parent)
    : BaseVC(statusColor, parent)
{
}

void ViewControllerWithTransparentNav::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    NavigationController* navigation = navigationController();
    // Shown outside a navigation controller, the screen has no bar to style.
    if (!navigation)
        return;
    NavigationBar* bar = navigation->navigationBar();
    bar->setBackgroundColor(QColor(0, 0, 0, 0));
    bar->setTransparent(true);
    bar->setTintColor(Qt::black);
    bar->setTranslucent(true);
}
