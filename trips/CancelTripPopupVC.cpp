#include "trips/CancelTripPopupVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

CancelTripPopupVC::CancelTripPopupVC()
    : PendingScreen(QString(), AppColors::background())
{
}
