#include "profile/UserPreferencesVC.h"

UserPreferencesVC::UserPreferencesVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
