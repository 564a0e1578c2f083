#include "rides/DriverHomeVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

DriverHomeVC::DriverHomeVC(const QColor& statusColor)
    : PendingScreen(L(QStringLiteral("home_tab")), statusColor)
{
}
