#include "tourism/TourismAreasVC.h"

TourismAreasVC::TourismAreasVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
