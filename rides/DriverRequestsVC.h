#pragma once

#include "app/PendingScreen.h"

// The captain requests tab.
class DriverRequestsVC : public PendingScreen {
    Q_OBJECT
public:
    DriverRequestsVC(const QString& title, const QColor& statusColor);
};
