/*
 * Paints the app background on a screen and opens the trip map when an offered trip is accepted.
 */
#include "app/BaseVC.h"

#include "app/Coordinator.h"
#include "auth/core/AppUser.h"
#include "ui/AppColors.h"

#include <QPalette>

BaseVC::BaseVC(const QColor& statusColor, QWidget* parent)
    : BaseVCWithoutBackgroundColor(statusColor, parent)
{
}

void BaseVC::viewDidLoad()
{
    BaseVCWithoutBackgroundColor::viewDidLoad();
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, AppColors::background());
    view()->setPalette(palette);
    view()->setAutoFillBackground(true);
}

void BaseVC::offerTripPopupDidAccept(const TripDetailsCodableModel& trip)
{
    // Only what this screen presents goes; with nothing presented the screen stays.
    if (presentedViewController())
        dismiss(true);
    // The flag is true for a captain and false for any other user type. The map opens through this
    // screen's own navigation controller.
    Coordinator::openUberMap(
        trip, AppUser::shared().userType() == UserType::captain, navigationController());
}
