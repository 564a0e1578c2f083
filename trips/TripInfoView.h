#pragma once

#include <QLabel>
#include <QWidget>

// The trip block of trip details: number, captions, date and times, price, car and
// the status badge. Its owner fills the labels.
class TripInfoView : public QWidget {
    Q_OBJECT
public:
    explicit TripInfoView(QWidget* parent = nullptr);

    QLabel* tripIdLabel = nullptr;
    QWidget* contentView = nullptr;
    QLabel* carImageView = nullptr;
    QLabel* dropOffCaptionLabel = nullptr;
    QLabel* pickupCaptionLabel = nullptr;
    QLabel* DateLabel = nullptr;
    QLabel* tripPriceLabel = nullptr;
    QLabel* carNameLabel = nullptr;
    QLabel* tripStatusImageView = nullptr;
    QLabel* startTimeLabel = nullptr;
    QLabel* endTimeLabel = nullptr;

    // A blank text hides the badge; a missing image leaves it as it was.
    void setStatus(const QString& text, const QString& hexColour);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
