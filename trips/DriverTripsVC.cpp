#include "trips/DriverTripsVC.h"

#include "ui/Localization.h"

DriverTripsVC::DriverTripsVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
    // A tab root is titled before its first selection loads it.
    setTitle(L(title));
}
