#pragma once

#include "trips/PersonView.h"
#include "trips/TripSectionCard.h"

#include <functional>

// The captain card: a person block under "driver_info", whose taps go on to the owner.
class CaptainView : public TripSectionCard {
    Q_OBJECT
public:
    explicit CaptainView(QWidget* parent = nullptr);

    PersonView* personView = nullptr;
    std::function<void()> onCallDriver = [] {};
    std::function<void()> onMessageDriver = [] {};
};
