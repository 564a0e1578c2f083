#include "wallet/PayoutVC.h"

PayoutVC::PayoutVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
