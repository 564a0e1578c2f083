#include "tourism/AddEditTourGuideVC.h"

AddEditTourGuideVC::AddEditTourGuideVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
