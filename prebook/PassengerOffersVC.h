#pragma once

#include "app/PendingScreen.h"

// The root of the passenger offers tab.
class PassengerOffersVC : public PendingScreen {
    Q_OBJECT
public:
    PassengerOffersVC(const QString& titleKey, const QColor& statusColor);
};
