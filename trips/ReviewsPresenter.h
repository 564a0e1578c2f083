#pragma once

#include "app/core/ScreenRef.h"
#include "trips/core/RateModelCodable.h"
#include "trips/core/UserRateSummaryModelCodable.h"

#include <QList>
#include <QObject>
#include <optional>

class ReviewsPresenterDelegate;

// The signed-in user's rating summary and the reviews he received, 30 a page. The
// page counter, the rows and the end flag only grow: a refresh asks the summary and
// the next page again and appends.
class ReviewsPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int pageLength = 30;

    explicit ReviewsPresenter(QObject* parent = nullptr);

    // The reviews screen, held weakly: a QObject that is a ReviewsPresenterDelegate.
    void setDelegate(QObject* screen) { delegate = ScreenRef<ReviewsPresenterDelegate>(screen); }

    int page = 0;
    bool noDataToLoad = false;
    bool isLoadMore = false; // a page request runs
    std::optional<UserRateSummaryModelCodable> summary;
    QList<RateModelCodable> listItems;

    // The summary, and the next page unless one is on its way.
    void loadReviews();
    void getRateSummary();
    void getReviewsPage();

private:
    ReviewsPresenterDelegate* screen() const;
    ScreenRef<ReviewsPresenterDelegate> delegate;
};
