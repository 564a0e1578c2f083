#include "profile/EditProfileVC.h"

EditProfileVC::EditProfileVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
