#include "trips/ReasonsPopupVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ReasonsPopupVC::ReasonsPopupVC()
    : PendingScreen(QString(), AppColors::background())
{
}
