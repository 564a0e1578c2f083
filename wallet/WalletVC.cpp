#include "wallet/WalletVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

WalletVC::WalletVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
