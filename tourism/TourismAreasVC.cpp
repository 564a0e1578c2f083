#include "tourism/TourismAreasVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

TourismAreasVC::TourismAreasVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
