#include "wallet/ReferralCodeVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ReferralCodeVC::ReferralCodeVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
