#include "home/PassengerHomeVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

PassengerHomeVC::PassengerHomeVC(const QColor& statusColor)
    : PendingScreen(L(QStringLiteral("home_tab")), statusColor)
{
}
