#include "profile/MoreVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

MoreVC::MoreVC(const QString& title, const QColor& statusColor)
    : PendingScreen(title, statusColor)
{
}
