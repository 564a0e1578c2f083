#include "carpool/PassengerReservationsVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

PassengerReservationsVC::PassengerReservationsVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
