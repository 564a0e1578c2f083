#include "wallet/WalletVC.h"

WalletVC::WalletVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
