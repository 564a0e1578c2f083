// The shell's own screens and the shared UI layer's views.
#include "tests/gallery/Gallery.h"

#include "app/ForceUpdateVC.h"
#include "app/ServiceUnavailablePopupVC.h"
#include "app/SplashViewController.h"
#include "platform/uikit/NavigationController.h"
#include "ui/ErrorBackgroundView.h"

namespace {
// The splash is the window's own root and the update screen covers it: neither has a bar.
NavigationController* withoutBar(ViewController* screen)
{
    auto* root = new NavigationController(screen);
    root->setNavigationBarHidden(true, false);
    return root;
}
} // namespace

TAVRO_GALLERY({ "SplashViewController",
    [](GalleryContext&) { return withoutBar(new SplashViewController); } });
TAVRO_GALLERY({ "ForceUpdateVC", [](GalleryContext&) { return withoutBar(new ForceUpdateVC); } });
TAVRO_GALLERY(
    { "ServiceUnavailablePopupVC", [](GalleryContext&) { return new ServiceUnavailablePopupVC; } });
TAVRO_GALLERY({ "ErrorBackgroundView_NoInternetConnection",
    [](GalleryContext&) { return new ErrorBackgroundView(ErrorType::NoInternetConnection); } });
TAVRO_GALLERY({ "ErrorBackgroundView_NoNotifications",
    [](GalleryContext&) { return new ErrorBackgroundView(ErrorType::NoNotifications); } });
