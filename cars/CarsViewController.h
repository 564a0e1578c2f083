#pragma once

#include "app/ViewControllerWithTitle.h"

// The captain's car list.
class CarsViewController : public ViewControllerWithTitle {
    Q_OBJECT
public:
    CarsViewController(const QString& titleKey, const QColor& statusColor);
};
