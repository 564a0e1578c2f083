// The shell's own screens and the shared UI layer's views.
#include "tests/gallery/Gallery.h"

#include "app/ForceUpdateVC.h"
#include "app/ServiceUnavailablePopupVC.h"
#include "app/SplashViewController.h"
#include "ui/ErrorBackgroundView.h"

TAVRO_GALLERY({ "SplashViewController", [](GalleryContext&) { return new SplashViewController; } });
TAVRO_GALLERY({ "ForceUpdateVC", [](GalleryContext&) { return new ForceUpdateVC; } });
TAVRO_GALLERY(
    { "ServiceUnavailablePopupVC", [](GalleryContext&) { return new ServiceUnavailablePopupVC; } });
TAVRO_GALLERY({ "ErrorBackgroundView_NoInternetConnection",
    [](GalleryContext&) { return new ErrorBackgroundView(ErrorType::NoInternetConnection); } });
TAVRO_GALLERY({ "ErrorBackgroundView_NoNotifications",
    [](GalleryContext&) { return new ErrorBackgroundView(ErrorType::NoNotifications); } });
