// The passenger home and its parts.
#include "tests/gallery/Gallery.h"

#include "app/Coordinator.h"
#include "auth/core/AppUser.h"
#include "home/PassengerHomeVC.h"
#include "platform/Location.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "ui/Localization.h"

namespace {
PassengerHomeVC* homeOf(QWidget* shown)
{
    auto* tabs = qobject_cast<TabBarController*>(shown);
    auto* nav
        = tabs ? qobject_cast<NavigationController*>(tabs->selectedViewController()) : nullptr;
    return nav && !nav->viewControllers().isEmpty()
        ? qobject_cast<PassengerHomeVC*>(nav->viewControllers().first())
        : nullptr;
}

QWidget* passengerTabs(GalleryContext& gallery)
{
    gallery.signIn(1, false);
    // The stored record becomes the session's user.
    AppUser::shared().reload();
    return Coordinator::makePassengerTabBar();
}

// On the sample track in Olaya.
void centre(QWidget* shown)
{
    if (PassengerHomeVC* home = homeOf(shown))
        home->centerMapOnUserLocation(Location(24.6953, 46.6851));
}
} // namespace

TAVRO_GALLERY(
    { "PassengerHomeVC", passengerTabs, [](QWidget* shown, GalleryContext&) { centre(shown); } });
TAVRO_GALLERY(
    { "PassengerHomeVC_ParcelConfirmation", passengerTabs, [](QWidget* shown, GalleryContext&) {
         centre(shown);
         if (PassengerHomeVC* home = homeOf(shown))
             home->showSendParcelConfirmation();
     } });
TAVRO_GALLERY({ "PassengerHomeVC_TourismNote", passengerTabs, [](QWidget* shown, GalleryContext&) {
                   centre(shown);
                   if (PassengerHomeVC* home = homeOf(shown))
                       home->showNote(L(QStringLiteral("tourism_coming_soon")));
               } });
