#include "tourism/AddTourReservationVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

AddTourReservationVC::AddTourReservationVC()
    : PendingScreen(L(QStringLiteral("tourism")), AppColors::background())
{
}
