#include "profile/PersonalProfileVC.h"

PersonalProfileVC::PersonalProfileVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
