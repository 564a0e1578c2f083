#pragma once

#include "app/ViewControllerWithTitle.h"

// The root of the passenger offers tab.
class PassengerOffersVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    PassengerOffersVC(const QString& titleKey, const QColor& statusColor);
};
