#pragma once

#include <QLabel>
#include <QWidget>

// A lighter trip block with pickup and drop-off times; set up only, its embedder
// fills it.
class TripView : public QWidget {
    Q_OBJECT
public:
    explicit TripView(QWidget* parent = nullptr);

    QWidget* contentView = nullptr;
    QLabel* carImageView = nullptr;
    QLabel* dropOffCaptionLabel = nullptr;
    QLabel* pickupCaptionLabel = nullptr;
    QLabel* DateLabel = nullptr;
    QLabel* tripPriceLabel = nullptr;
    QLabel* carNameLabel = nullptr;
    QLabel* dropOffTimeLabel = nullptr;
    QLabel* pickupTimeLabel = nullptr;
};
