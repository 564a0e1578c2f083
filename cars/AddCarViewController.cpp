#include "cars/AddCarViewController.h"

AddCarViewController::AddCarViewController(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
