#include "app/BaseVCWithoutBackgroundColor.h"

#include "app/AppDelegate.h"
#include "app/core/AppNotificationNames.h"
#include "app/core/TripUpdates.h"
#include "app/core/UpdateTripForHub.h"
#include "auth/core/AppUser.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "ui/ActivityLoader.h"
#include "ui/AppFont.h"
#include "ui/ViewControllerExtensions.h"

namespace {
// The four parts of the bar's look these screens change, set in one rebuild of the bar.
void setBarLook(NavigationController* navigation, const NavigationBarAppearance& from)
{
    if (!navigation)
        return;
    NavigationBar* bar = navigation->navigationBar();
    NavigationBarAppearance look = bar->appearance();
    look.backIndicatorImage = from.backIndicatorImage;
    look.backgroundColor = from.backgroundColor;
    look.titleColor = from.titleColor;
    look.titleFont = from.titleFont;
    bar->setAppearance(look);
}
} // namespace

BaseVCWithoutBackgroundColor::BaseVCWithoutBackgroundColor(
    const QColor& statusColor, QWidget* parent)
    : ScreenBase(parent)
    , colour(statusColor)
{
}

void BaseVCWithoutBackgroundColor::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // A child inside a base-screen container leaves the container's colour alone.
    if (!qobject_cast<BaseVCWithoutBackgroundColor*>(parentViewController()))
        AppDelegate::setStatusBarBackgroundColor(colour);
    if (AppUser::shared().isLogin()) {
        // One registration per screen, however often it appears.
        NotificationCenter& centre = NotificationCenter::shared();
        centre.removeObserver(this, AppNotificationNames::updateTripStatus);
        centre.addObserver(this, AppNotificationNames::updateTripStatus,
            [this](const Notification& notification) { didReceieveTripUpdate(notification); });
    }
}

void BaseVCWithoutBackgroundColor::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (AppUser::shared().isLogin())
        NotificationCenter::shared().removeObserver(this, AppNotificationNames::updateTripStatus);
    hideActivityLoader();
}

void BaseVCWithoutBackgroundColor::didReceieveTripUpdate(const Notification& notification)
{
    if (!AppUser::shared().isLogin() || !notification.object.canConvert<UpdateTripForHub>())
        return;
    ViewController* top = ViewControllerExtensions::keyWindowTopMostViewController();
    // Every shown base screen hears the update: only the one on top passes it on, so one
    // update reaches it once.
    if (top != this)
        return;
    TripUpdates::shared().deliver(this, notification.object.value<UpdateTripForHub>());
}

void BaseVCWithoutBackgroundColor::setNavigationBarColor(const QColor& colour)
{
    NavigationBarAppearance wanted;
    wanted.backIndicatorImage = ImageAssets::icon(QStringLiteral("back"));
    // The bar's tint is its background here; the items keep their tint.
    wanted.backgroundColor = colour;
    wanted.titleColor = Qt::black;
    wanted.titleFont = AppFont::font(AppFont::Weight::regular, 25);
    setBarLook(navigationController(), wanted);
}

void BaseVCWithoutBackgroundColor::resetNavigationBarAppearance()
{
    setBarLook(navigationController(), NavigationBar::standardAppearance());
}
