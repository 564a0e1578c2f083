/*
 * Shows the rating summary and the received reviews in one scrolling page. The presenter holds the
 * data and calls back: didLoadRateSummary refills the head, while updateEmptyState and
 * showApiError rebuild the rows from its list. Because the inner list never scrolls, its height
 * must be recomputed after each change of rows, and paging listens to the outer scroll area
 * instead. Both reaching the bottom and pulling to refresh go through the presenter's loadReviews.
 */
#include "trips/ReviewsVC.h"

#include "platform/Clock.h"
#include "platform/uikit/ViewTag.h"
#include "trips/ReviewSummaryView.h"
#include "trips/ReviewsTableViewCell.h"
#include "trips/core/ReviewsPresenter.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/RefreshControl.h"
#include "ui/TableViewEmptyState.h"
#include "ui/TitleHeaderView.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtMath>

namespace {
// Tall enough for the empty state before any row arrives.
const int initialListHeight = 360;
const int headerHeight = 60;
} // namespace

ReviewsVC::ReviewsVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
}

// Builds the page from top to bottom, then starts the first load. The views must exist before
// that, since the presenter's callbacks use them.
void ReviewsVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    // The screen is the presenter's parent and so deletes it with itself.
    presenter = new ReviewsPresenter(this);
    presenter->setDelegate(this);

    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(0, 0, 0, 0);
    scrollView = new QScrollArea(view());
    scrollView->setObjectName(QStringLiteral("scrollView"));
    scrollView->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the viewport's width, so the rows need no horizontal scrolling.
    scrollView->setWidgetResizable(true);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the drawing of the bar is turned off; its value and maximum still change, and didScroll
    // depends on them.
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    column->addWidget(scrollView);

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(0);
    rateSummaryView = new ReviewSummaryView(content);
    stack->addWidget(rateSummaryView);
    headerView = new TitleHeaderView(content);
    headerView->setFixedHeight(headerHeight);
    headerView->setAutoFillBackground(true);
    QPalette headerPalette = headerView->palette();
    headerPalette.setColor(QPalette::Window, AppColors::background());
    headerView->setPalette(headerPalette);
    headerView->sectionNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 22));
    headerView->sectionNameLabel->setText(L(QStringLiteral("rates_header_title")));
    stack->addWidget(headerView);
    tableView = new QListWidget(content);
    stack->addWidget(tableView);
    // Takes up spare height, so a short page stays at the top.
    stack->addStretch(1);
    scrollView->setWidget(content);
    content->setStyleSheet(QStringLiteral("background: transparent;"));
    setupTableView();
    RefreshControl* control = RefreshControl::attach(scrollView);
    connect(control, &RefreshControl::valueChanged, this, &ReviewsVC::refresh);

    presenter->loadReviews();
    // Connected last, so scroll changes while the page is being built do not ask for a page.
    connect(
        scrollView->verticalScrollBar(), &QScrollBar::valueChanged, this, &ReviewsVC::didScroll);
}

void ReviewsVC::setupTableView()
{
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    // The outer scroll area does the scrolling, so the list shows no bars of its own.
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    tableView->setFixedHeight(initialListHeight);
}

// Returns nullptr for a row out of range, and also for an item that has no review cell yet, which
// reloadRows uses to tell when one must be created.
ReviewsTableViewCell* ReviewsVC::cellAt(int row) const
{
    if (!tableView || row < 0 || row >= tableView->count())
        return nullptr;
    return qobject_cast<ReviewsTableViewCell*>(tableView->itemWidget(tableView->item(row)));
}

// Makes the list match the presenter's items: surplus rows go, existing cells are refilled and
// missing ones are appended. All rows are measured again, as both their text and the available
// width may have changed.
void ReviewsVC::reloadRows()
{
    const QList<RateModelCodable>& rows = presenter->listItems;
    // takeItem hands the item to the caller, so it must be deleted here. Going from the end keeps
    // the remaining row numbers unchanged.
    while (tableView->count() > rows.size())
        delete tableView->takeItem(tableView->count() - 1);
    const int width = scrollView->viewport()->width();
    double height = 0;
    for (int i = 0; i < rows.size(); ++i) {
        ReviewsTableViewCell* cell = cellAt(i);
        if (!cell) {
            // Creating the item with the list as parent appends it. Rows before i already exist at
            // this point, so it lands at index i.
            auto* item = new QListWidgetItem(tableView);
            cell = new ReviewsTableViewCell;
            tableView->setItemWidget(item, cell);
        }
        cell->configure(rows.at(i));
        // The comment wraps, so the height depends on the width. heightForWidth gives -1 when the
        // layout has no such dependency, and then the size hint is used.
        const int forWidth = cell->heightForWidth(width);
        const int rowHeight = forWidth > 0 ? forWidth : cell->sizeHint().height();
        tableView->item(i)->setSizeHint(QSize(0, rowHeight));
        height += rowHeight;
    }
    // Rows of 80 and 104 make the list 184 tall.
    contentSizeChanged(height);
}

void ReviewsVC::contentSizeChanged(double height)
{
    // Rounds up so that a fraction does not cut off the last row. With no rows the sum is 0 and
    // the list keeps its current height, which leaves room for the empty state.
    if (height > 1)
        tableView->setFixedHeight(qCeil(height));
}

void ReviewsVC::didScroll(int value)
{
    // At the bottom the value equals the maximum. Reaching it again while a page is loading adds
    // no second page request, because loadReviews leaves a running one alone.
    if (value >= scrollView->verticalScrollBar()->maximum() && !presenter->noDataToLoad)
        presenter->loadReviews();
}

void ReviewsVC::refresh()
{
    // The end of the refresh is scheduled straight away and does not wait for the replies.
    presenter->loadReviews();
    // The paging footer goes with the refresh's end.
    Clock::shared().schedule(RefreshControl::endDelayMs, this, [this] { endRefreshing(); });
}

void ReviewsVC::endRefreshing()
{
    // The control may be missing or already at rest, and is ended only while it is refreshing.
    if (RefreshControl* control = RefreshControl::of(scrollView);
        control && control->isRefreshing())
        control->endRefreshing();
    // deleteLater leaves the actual removal to the event loop.
    if (QWidget* tagged = viewWithTag(scrollView, 1000))
        tagged->deleteLater();
}

void ReviewsVC::didLoadRateSummary()
{
    rateSummaryView->configure(presenter);
}

void ReviewsVC::updateEmptyState(const std::optional<CustomAPIError>& error)
{
    // The rows are brought up to date before the empty state is set on the list.
    reloadRows();
    TableViewEmptyState::setEmptyView(tableView, error);
}

void ReviewsVC::showApiError(const CustomAPIError& error)
{
    TableViewEmptyState::showEmptyState(tableView, error, AppColors::background());
    // Rows that were loaded earlier are still in the presenter's list, so they are laid out again
    // after a failed request.
    reloadRows();
    TableViewEmptyState::reloadOnMainQueue(tableView);
}
