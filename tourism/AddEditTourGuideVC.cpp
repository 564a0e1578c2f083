#include "tourism/AddEditTourGuideVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

AddEditTourGuideVC::AddEditTourGuideVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
