#include "carpool/requestCarpoolingOrPrebookingTripVC.h"

requestCarpoolingOrPrebookingTripVC::requestCarpoolingOrPrebookingTripVC(
    const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
