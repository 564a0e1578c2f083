#include "wallet/WithdrawTypesVC.h"

WithdrawTypesVC::WithdrawTypesVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
}
