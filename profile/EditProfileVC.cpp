#include "profile/EditProfileVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

EditProfileVC::EditProfileVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
