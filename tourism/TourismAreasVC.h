#pragma once

#include "app/PendingScreen.h"

// The grid of tourism areas.
class TourismAreasVC : public PendingScreen {
    Q_OBJECT
public:
    TourismAreasVC(const QString& titleKey, const QColor& statusColor);
};
