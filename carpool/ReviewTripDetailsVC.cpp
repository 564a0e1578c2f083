#include "carpool/ReviewTripDetailsVC.h"

#include "ui/AppColors.h"

ReviewTripDetailsVC::ReviewTripDetailsVC()
    : ViewControllerWithTitle(QString(), AppColors::background())
{
}
