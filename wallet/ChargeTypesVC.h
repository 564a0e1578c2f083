#pragma once

#include "app/ViewControllerWithTitle.h"

// The list of top-up methods.
class ChargeTypesVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    ChargeTypesVC(const QString& title, const QColor& statusColor);
};
