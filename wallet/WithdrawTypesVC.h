#pragma once

#include "app/ViewControllerWithTitle.h"

// The withdrawal methods.
class WithdrawTypesVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    WithdrawTypesVC(const QString& title, const QColor& statusColor);
};
