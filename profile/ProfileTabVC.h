#pragma once

#include "app/PendingScreen.h"

// The profile tab (rows of ProfileTabItemType; logout, deletion and mode switch).
class ProfileTabVC : public PendingScreen {
    Q_OBJECT
public:
    explicit ProfileTabVC(const QColor& statusColor);
};
