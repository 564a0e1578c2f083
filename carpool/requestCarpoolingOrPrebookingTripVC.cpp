#include "carpool/requestCarpoolingOrPrebookingTripVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

requestCarpoolingOrPrebookingTripVC::requestCarpoolingOrPrebookingTripVC(
    const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
