#include "wallet/ChargeTypesVC.h"

ChargeTypesVC::ChargeTypesVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
}
