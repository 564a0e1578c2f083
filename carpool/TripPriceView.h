#pragma once

#include <QPointer>
#include <QWidget>

class PriceView;

// The price summary of a carpool trip in five titled rows; whoever places it writes
// the values.
class TripPriceView : public QWidget {
    Q_OBJECT
public:
    explicit TripPriceView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<PriceView> seatTotalCostView;
    QPointer<PriceView> expectedSeatCostView;
    QPointer<PriceView> seatsNumberView;
    QPointer<PriceView> SeatsNumberInBackView;
    QPointer<PriceView> expectedDistanceView;

private:
    void setupView();
};
