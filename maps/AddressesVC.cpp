#include "maps/AddressesVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

AddressesVC::AddressesVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
