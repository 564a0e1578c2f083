/*
 * Configures the shared tabbed trip list with the two prebooking sections, the notification that
 * refreshes them and the passenger's prebooking request.
 */
#include "prebook/PassengerOffersVC.h"

#include "app/core/AppNotificationNames.h"
#include "ui/AppColors.h"

PassengerOffersVC::PassengerOffersVC(const QString& titleKey, const QColor& statusColor)
    : PassengerTripListTabsVC(titleKey, statusColor,
        { SectionType::current_prebooking_reservations,
            SectionType::previous_prebooking_reservations },
        AppNotificationNames::refreshPrebookingForPassengerNotification,
        TripTypesApis(TripTypesApis::getPrebookingTripsForPassenger))
{
}

void PassengerOffersVC::viewWillDisappear(bool animated)
{
    PassengerTripListTabsVC::viewWillDisappear(animated);
    // White stands in when the colour asset is not found.
    setNavigationBarColor(AppColors::asset(QStringLiteral("background Color")).value_or(Qt::white));
}
