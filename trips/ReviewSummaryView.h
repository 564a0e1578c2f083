#pragma once

#include <QLabel>
#include <QWidget>

class RateViewWithTitle;
class ReviewsPresenter;

// The head of the reviews screen: how many ratings, the average, and one star row
// per star count from five down to one.
class ReviewSummaryView : public QWidget {
    Q_OBJECT
public:
    explicit ReviewSummaryView(QWidget* parent = nullptr);

    QWidget* contentView = nullptr;
    QLabel* totalReviewsCountLabel = nullptr;
    QLabel* rateAverageLabel = nullptr;
    RateViewWithTitle* star1View = nullptr;
    RateViewWithTitle* star2View = nullptr;
    RateViewWithTitle* star3View = nullptr;
    RateViewWithTitle* star4View = nullptr;
    RateViewWithTitle* star5View = nullptr;

    // Shows the presenter's summary; without one nothing changes.
    void configure(const ReviewsPresenter* presenter);
    // The star row for 1 to 5 stars; nullptr otherwise.
    RateViewWithTitle* starView(qint64 stars) const;
};
