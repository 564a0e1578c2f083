#pragma once

#include "trips/TripSectionCard.h"

#include <functional>

// The route card: a line that opens the trip's route in a maps app.
class TripRouteView : public TripSectionCard {
    Q_OBJECT
public:
    explicit TripRouteView(QWidget* parent = nullptr);

    QLabel* routeLabel = nullptr;
    std::function<void()> didTapOnRoute = [] {};

    void openMap();
};
