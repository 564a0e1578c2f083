#pragma once

#include "app/PendingScreen.h"

// The captain's car list.
class CarsViewController : public PendingScreen {
    Q_OBJECT
public:
    CarsViewController(const QString& titleKey, const QColor& statusColor);
};
