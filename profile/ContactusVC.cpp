#include "profile/ContactusVC.h"

ContactusVC::ContactusVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
