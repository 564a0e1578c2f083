#include "auth/VerifyUserVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

VerifyUserVC::VerifyUserVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
