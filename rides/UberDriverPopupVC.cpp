#include "rides/UberDriverPopupVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

UberDriverPopupVC::UberDriverPopupVC()
    : PendingScreen(QString(), AppColors::background())
{
}
