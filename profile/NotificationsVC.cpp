/*
 * Shows the notifications that the presenter holds, appending rows as its list grows. A load is
 * started by viewDidLoad(), by a pull to refresh or by paging when a certain row comes into view.
 * updateEmptyState() then adds the new rows, updates the empty view and has paging look at the
 * visible rows again. A tap goes to the presenter as a row number, while didSelectNotification()
 * takes the row's model and routes it. Row numbers in the table and in listItems have to match.
 */
#include "profile/NotificationsVC.h"

#include "app/NotificationRouting.h"
#include "app/core/UserNotificationsModel.h"
#include "platform/Badge.h"
#include "platform/Dispatch.h"
#include "profile/NotificationTableViewCell.h"
#include "profile/core/NotificationsPresenter.h"
#include "ui/AppColors.h"
#include "ui/ListPaging.h"
#include "ui/Localization.h"
#include "ui/RefreshControl.h"
#include "ui/RightToLeft.h"
#include "ui/TableViewEmptyState.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

NotificationsVC::NotificationsVC(const QColor& statusColor)
    : BaseVC(statusColor)
{
    setTitle(L(QStringLiteral("notification_title")));
}

void NotificationsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    presenter = new NotificationsPresenter(this);
    // The table comes before the first load, because updateEmptyState() and showApiError() work on
    // moreTableView.
    setupTableView();
    presenter->loadNotifications(presenter->page);
    setTitle(L(QStringLiteral("notification_title")));
}

void NotificationsVC::setupTableView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    moreTableView = new QListWidget(this);
    moreTableView->setFrameShape(QFrame::NoFrame);
    moreTableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    moreTableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    moreTableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    moreTableView->setSelectionMode(QAbstractItemView::NoSelection);
    moreTableView->setFocusPolicy(Qt::NoFocus);
    moreTableView->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"
                                                "QListWidget::item { border-bottom: 1px solid "
                                                "#E5E7EB; background: white; }"));
    layout->addWidget(moreTableView);
    RefreshControl* refreshControl = RefreshControl::attach(moreTableView);
    connect(refreshControl, &RefreshControl::valueChanged, this, &NotificationsVC::refresh);
    connect(moreTableView, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        if (presenter)
            presenter->didSelectNotification(index.row());
    });
    // Paging hands over row numbers; loadNextPageIfNeeded() decides which of them start a load.
    paging = ListPaging::attach(moreTableView, [this](int row) { loadNextPageIfNeeded(row); });
}

void NotificationsVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    setNavigationBarColor(AppColors::background());
    // Done at each appearance, so the badge is also cleared on returning to a list that is already
    // loaded.
    Badge::shared().setNumber(0);
}

void NotificationsVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    // Undoes the bar colour set in viewWillAppear(), so it does not carry over to the next screen.
    resetNavigationBarAppearance();
}

NotificationTableViewCell* NotificationsVC::cellAt(int row) const
{
    if (!moreTableView || row < 0 || row >= moreTableView->count())
        return nullptr;
    // Gives null as well when the row's widget is missing or of another type.
    return qobject_cast<NotificationTableViewCell*>(
        moreTableView->itemWidget(moreTableView->item(row)));
}

// row must be a valid index into listItems, since at() does not accept others. A message missing
// in the layout's language shows as empty text; the other language is not used in its place.
void NotificationsVC::configureCell(NotificationTableViewCell* cell, int row) const
{
    const UserNotificationsModel& item = presenter->listItems.at(row);
    cell->messageDescLabel->setText(
        (isRightToLeftLayout() ? item.messageLT : item.message).value_or(QString()));
    cell->messageTitleLabel->setText(QString());
    cell->dateLabel->setText(
        item.creationDate ? NotificationTableViewCell::displayDate(*item.creationDate) : QString());
}

void NotificationsVC::reloadRows()
{
    // The list only grows: rows already shown stay as they are.
    for (int row = moreTableView->count(); row < presenter->listItems.size(); ++row) {
        // Passing the list to the constructor appends the item at once, which keeps count() in
        // step with row and lets setItemWidget() find it.
        auto* item = new QListWidgetItem(moreTableView);
        auto* cell = new NotificationTableViewCell;
        // The texts must be in place before the cell is measured, because their wrapping decides
        // its height.
        configureCell(cell, row);
        // The viewport can still be narrow before the first layout. At 100 wide the text would
        // wrap into far too many lines, so at least 300 is assumed; the height likewise has a
        // floor of 60.
        const int width = qMax(moreTableView->viewport()->width(), 300);
        item->setSizeHint(QSize(0, qMax(cell->heightForWidth(width), 60)));
        moreTableView->setItemWidget(item, cell);
    }
}

void NotificationsVC::rowsBecameVisible()
{
    if (paging)
        paging->checkRowsInView();
}

void NotificationsVC::loadNextPageIfNeeded(int row)
{
    // Equality lets a single row start the load: with a pageSize of 10 that is row 9, and rows 8
    // and 10 do nothing.
    if (presenter && row == presenter->pageSize - 1)
        presenter->loadNotifications(presenter->page);
}

void NotificationsVC::refresh()
{
    if (presenter)
        presenter->loadNotifications(presenter->page);
}

void NotificationsVC::updateEmptyState(const std::optional<CustomAPIError>& error)
{
    reloadRows();
    TableViewEmptyState::setEmptyView(moreTableView, error);
    QPointer<NotificationsVC> self(this);
    // New rows can come into view without any scrolling, so paging is asked to check them. The
    // block is queued and the screen may be gone by then, hence the guarded pointer.
    Dispatch::main(
        [self] {
            if (self)
                self->rowsBecameVisible();
        },
        this);
}

// Rows already listed stay in the table; this path adds and removes none.
void NotificationsVC::showApiError(const CustomAPIError& error)
{
    TableViewEmptyState::showEmptyState(moreTableView, error, AppColors::background());
    TableViewEmptyState::reloadOnMainQueue(moreTableView);
}

void NotificationsVC::didSelectNotification(const UserNotificationsModel& row)
{
    NotificationRouting::routeListRow(row, navigationController());
}
