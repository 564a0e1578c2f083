#include "cars/PickCarPopupVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

PickCarPopupVC::PickCarPopupVC()
    : PendingScreen(QString(), AppColors::background())
{
}
