#pragma once

#include "trips/TripSectionCard.h"

// The trip's car under "trip_car_info_title".
class TripCarView : public TripSectionCard {
    Q_OBJECT
public:
    explicit TripCarView(QWidget* parent = nullptr);

    QLabel* carImageView = nullptr;
    QLabel* carNameLabel = nullptr;
    QLabel* carTypeAndPlateNumberLabel = nullptr;
};
