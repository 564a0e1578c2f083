#pragma once

#include "app/BaseVCWithoutBackgroundColor.h"

// The profile tab (rows of ProfileTabItemType; logout, deletion and mode switch).
class ProfileTabVC : public BaseVCWithoutBackgroundColor {
    Q_OBJECT
public:
    explicit ProfileTabVC(const QColor& statusColor);
};
