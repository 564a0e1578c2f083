#include "cars/CarsViewController.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

CarsViewController::CarsViewController(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
