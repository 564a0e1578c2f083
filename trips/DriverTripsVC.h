/*
 * Declares a tab screen that adds only a constructor to its base.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"

// The captain trips tab.
class DriverTripsVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    DriverTripsVC(const QString& title, const QColor& statusColor);
};
