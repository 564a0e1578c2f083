#pragma once

#include "trips/TripSectionCard.h"

// The trip's code; its owner writes "#" and the trip id into tripCodeLabel.
class TripCodeView : public TripSectionCard {
    Q_OBJECT
public:
    explicit TripCodeView(QWidget* parent = nullptr);

    QLabel* tripCodeLabel = nullptr;
};
