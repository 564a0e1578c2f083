#include "profile/PersonalProfileVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

PersonalProfileVC::PersonalProfileVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
