#pragma once

#include "app/ViewControllerWithTitle.h"
#include "trips/core/ReviewsPresenterDelegate.h"

#include <QPointer>

class QListWidget;
class QScrollArea;
class ReviewSummaryView;
class ReviewsPresenter;
class ReviewsTableViewCell;
class TitleHeaderView;

// The user's received ratings: the summary over the reviews, which scroll with
// it (the list itself does not scroll and is as tall as its rows). Reaching the
// bottom asks the next page while there is one.
class ReviewsVC : public ViewControllerWithTitle, public ReviewsPresenterDelegate {
    Q_OBJECT
public:
    ReviewsVC(const QString& title, const QColor& statusColor);

    QPointer<QListWidget> tableView;
    QPointer<ReviewSummaryView> rateSummaryView;
    QPointer<QScrollArea> scrollView;
    QPointer<TitleHeaderView> headerView;
    ReviewsPresenter* presenter = nullptr;

    // The pull-to-refresh action: the summary and the next page at once; the
    // control ends three seconds later.
    void refresh();
    ReviewsTableViewCell* cellAt(int row) const;
    // The list's height follows its rows; a height of 1 or less is ignored.
    void contentSizeChanged(double height);

    void didLoadRateSummary() override;
    void updateEmptyState(const std::optional<CustomAPIError>& error) override;
    void showApiError(const CustomAPIError& error) override;

protected:
    void viewDidLoad() override;

private:
    void setupTableView();
    void reloadRows();
    void didScroll(int value);
    void endRefreshing();
};
