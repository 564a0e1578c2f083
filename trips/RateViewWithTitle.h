#pragma once

#include "trips/TripStarsView.h"

#include <QLabel>
#include <QWidget>

// One star row with a caption (a row of the review summary); its owner sets both.
class RateViewWithTitle : public QWidget {
    Q_OBJECT
public:
    explicit RateViewWithTitle(QWidget* parent = nullptr);

    QWidget* contentView = nullptr;
    QLabel* titleLabel = nullptr;
    TripStarsView* rateView = nullptr;
};
