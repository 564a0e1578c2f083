#include "tourism/AddTourReservationVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

AddTourReservationVC::AddTourReservationVC()
    : BaseVC(AppColors::background())
{
    setTitle(L(QStringLiteral("tourism")));
}
