#pragma once

#include "trips/TripSectionCard.h"

#include <functional>

// The emergency card: a line that calls the emergency number.
class EmergencyView : public TripSectionCard {
    Q_OBJECT
public:
    explicit EmergencyView(QWidget* parent = nullptr);

    QLabel* emergencyLabel = nullptr;
    std::function<void()> didTapOnCall = [] {};

    void callEmergency();
};
