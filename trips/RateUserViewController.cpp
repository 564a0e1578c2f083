/*
 * Passes the app's background colour to the base screen and adds nothing else.
 */
#include "trips/RateUserViewController.h"

#include "ui/AppColors.h"

RateUserViewController::RateUserViewController(QWidget* parent)
    : BaseVC(AppColors::background(), parent)
{
}
