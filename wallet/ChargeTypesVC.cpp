#include "wallet/ChargeTypesVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ChargeTypesVC::ChargeTypesVC(const QString& title, const QColor& statusColor)
    : PendingScreen(title, statusColor)
{
}
