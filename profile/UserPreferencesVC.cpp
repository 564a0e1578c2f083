#include "profile/UserPreferencesVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

UserPreferencesVC::UserPreferencesVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
