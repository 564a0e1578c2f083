#pragma once

#include "app/PendingScreen.h"

// The More tab (rows of MoreItemType).
class MoreVC : public PendingScreen {
    Q_OBJECT
public:
    MoreVC(const QString& title, const QColor& statusColor);
};
