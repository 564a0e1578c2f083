#include "rides/DriverRequestsVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

DriverRequestsVC::DriverRequestsVC(const QString& title, const QColor& statusColor)
    : PendingScreen(title, statusColor)
{
}
