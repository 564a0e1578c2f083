#include "rides/DriverRequestsVC.h"

#include "ui/Localization.h"

DriverRequestsVC::DriverRequestsVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
    // A tab root is titled before its first selection loads it.
    setTitle(L(title));
}
