#include "wallet/ReferralCodeVC.h"

ReferralCodeVC::ReferralCodeVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
