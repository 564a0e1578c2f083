#include "profile/ProfileTabVC.h"

#include "ui/Localization.h"

ProfileTabVC::ProfileTabVC(const QColor& statusColor)
    : BaseVCWithoutBackgroundColor(statusColor)
{
    setTitle(L(QStringLiteral("profile_tab")));
}
