#include "profile/ContactusVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ContactusVC::ContactusVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
