#include "profile/ProfileTabVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ProfileTabVC::ProfileTabVC(const QColor& statusColor)
    : PendingScreen(L(QStringLiteral("profile_tab")), statusColor)
{
}
