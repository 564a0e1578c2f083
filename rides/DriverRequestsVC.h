#pragma once

#include "app/ViewControllerWithTitle.h"

// The captain requests tab.
class DriverRequestsVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    DriverRequestsVC(const QString& title, const QColor& statusColor);
};
