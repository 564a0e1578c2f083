#include "cars/CarsViewController.h"

CarsViewController::CarsViewController(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
