// The captain home, its queue and carpool cards, and the mode card.
#include "tests/gallery/Gallery.h"

#include "app/Coordinator.h"
#include "auth/core/AppUser.h"
#include "carpool/CarpoolingView.h"
#include "devserver/DevServer.h"
#include "platform/Location.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "profile/UserTypeModeView.h"
#include "rides/DriverHomeVC.h"
#include "rides/VextaView.h"
#include "ui/AppColors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// The gallery has no position source: the home's "no permission" banner is not the picture.
class QuietDriverHome : public DriverHomeVC {
public:
    using DriverHomeVC::DriverHomeVC;
    // Drops each message sent through this method, not just the one about permission, so another
    // error raised this way would not show in the picture either.
    void showErrorWithMessage(const QString&) override { }
};

QWidget* page()
{
    // Callers get their column back with a static_cast of layout(), so the layout made here has to
    // remain a QVBoxLayout.
    auto* page = new QWidget;
    // A plain QWidget does not paint its palette's window colour as a child unless this is set.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, AppColors::background());
    page->setPalette(palette);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 24, 16, 24);
    column->setSpacing(16);
    return page;
}
} // namespace

TAVRO_GALLERY({ "DriverHomeVC",
    [](GalleryContext& gallery) -> QWidget* {
        gallery.signIn(2, /*captain*/ true);
        // A place in the RUH queue, third behind two captains.
        gallery.server().state().captains.reserve(2, 1, 24.9612, 46.701);
        return new QuietDriverHome(AppColors::background());
    },
    [](QWidget* shown, GalleryContext&) {
        // The home is looked up as the first controller of the navigation controller. If either
        // cast fails or the stack is empty, home is null and the screen is left as made.
        auto* nav = qobject_cast<NavigationController*>(shown);
        auto* home = nav && !nav->viewControllers().isEmpty()
            ? qobject_cast<DriverHomeVC*>(nav->viewControllers().first())
            : nullptr;
        if (home) {
            // Position and queue number are handed over directly, so the picture does not depend
            // on a location fix. The 3 matches the place reserved above.
            home->centerMapOnUserLocation(Location(24.6953, 46.6851));
            home->showQueue(true, 3);
        }
    } });

TAVRO_GALLERY({ "VextaView_states", [](GalleryContext&) -> QWidget* {
                   QWidget* shown = page();
                   auto* column = static_cast<QVBoxLayout*>(shown->layout());
                   // Covers no place in the queue, fourth and first. The cancel area follows the
                   // number, so it is hidden on the first card only.
                   for (std::optional<qint64> number : { std::optional<qint64>(),
                            std::optional<qint64>(4), std::optional<qint64>(1) }) {
                       auto* card = new VextaView;
                       card->setQueueNumber(number);
                       card->cancelArea->setVisible(number.has_value());
                       column->addWidget(card);
                   }
                   column->addWidget(new CarpoolingView);
                   column->addStretch(1);
                   return shown;
               } });

TAVRO_GALLERY({ "UserTypeModeView", [](GalleryContext& gallery) -> QWidget* {
                   QWidget* shown = page();
                   auto* column = static_cast<QVBoxLayout*>(shown->layout());
                   // The order matters: one card is made while the user is a captain, the next
                   // after the shared AppUser is switched to passenger. That switch is still in
                   // force when this function returns.
                   gallery.signIn(2, /*captain*/ true);
                   column->addWidget(new UserTypeModeView);
                   AppUser::shared().setUserType(UserType::passenger);
                   column->addWidget(new UserTypeModeView);
                   column->addStretch(1);
                   return shown;
               } });
