#include "rides/UberDriverPopupVC.h"

#include "ui/AppColors.h"

UberDriverPopupVC::UberDriverPopupVC()
    : BaseVC(AppColors::background())
{
}
