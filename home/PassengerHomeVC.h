#pragma once

#include "app/PendingScreen.h"

// The passenger home tab.
class PassengerHomeVC : public PendingScreen {
    Q_OBJECT
public:
    explicit PassengerHomeVC(const QColor& statusColor);
};
