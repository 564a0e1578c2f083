#include "auth/VerifyUserVC.h"

VerifyUserVC::VerifyUserVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
