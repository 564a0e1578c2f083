#include "carpool/ReviewTripDetailsVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ReviewTripDetailsVC::ReviewTripDetailsVC()
    : PendingScreen(QString(), AppColors::background())
{
}
