#pragma once

#include "app/ViewControllerWithTitle.h"

// The grid of tourism areas.
class TourismAreasVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    TourismAreasVC(const QString& titleKey, const QColor& statusColor);
};
