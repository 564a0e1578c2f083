#pragma once

#include "app/ViewControllerWithTitle.h"

// The More tab (rows of MoreItemType).
class MoreVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    MoreVC(const QString& title, const QColor& statusColor);
};
