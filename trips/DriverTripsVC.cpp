#include "trips/DriverTripsVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

DriverTripsVC::DriverTripsVC(const QString& title, const QColor& statusColor)
    : PendingScreen(title, statusColor)
{
}
