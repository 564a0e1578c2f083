#pragma once

#include "trips/TripSectionCard.h"

// The trip's car under "trip_car_info_title".
class TripCarView : public TripSectionCard {
    Q_OBJECT
public:
    explicit TripCarView(QWidget* parent = nullptr);

    // A card's car image: the car category's picture at the given address, the "car" asset
    // until it has come (and for good without an address).
    static void showCategoryImage(QLabel* imageView, const QString& address);

    QLabel* carImageView = nullptr;
    QLabel* carNameLabel = nullptr;
    QLabel* carTypeAndPlateNumberLabel = nullptr;
};
