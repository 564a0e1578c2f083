/*
 * Shows a paged trip list in a table whose model holds only blank rows; the records live in the
 * presenter and reach the screen through cell widgets made for the rows near the viewport.
 * viewDidLoad() builds the table and then asks the presenter for trips, and the answers come back
 * through updateEmptyState() and showApiError(), which both bring the model to the presenter's row
 * count. Scrolling, viewport resizes and reloads all lead to syncCells(), which makes the map of
 * cells match the visible range. Row numbers index the presenter's lists directly, so the model
 * must be resized before cells are made.
 */
#include "trips/PassengerTripsVC.h"

#include "app/AppDelegate.h"
#include "app/Coordinator.h"
#include "platform/uikit/NavigationController.h"
#include "trips/PassengerTripTableViewCell.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/AppColors.h"
#include "ui/ListPaging.h"
#include "ui/RefreshControl.h"
#include "ui/TableViewEmptyState.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

PassengerTripsVC::PassengerTripsVC(bool isCurrent, const TripTypesApis& tripType,
    const std::optional<QColor>& statusColor, QWidget* parent)
    : ScreenBase(parent)
    , presenter(new PassengerTripsPresenter(isCurrent, tripType, this))
    , statusColor(statusColor)
{
}

void PassengerTripsVC::viewDidLoad()
{
    ScreenBase::viewDidLoad();
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, AppColors::background());
    view()->setPalette(palette);
    view()->setAutoFillBackground(true);
    // The delegate is set and the table built before getTrips(), because the callbacks use rows,
    // tableView and paging, which stay null until setupTableView() has run.
    presenter->setDelegate(this);

    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(0, 0, 0, 0);
    tableView = new QTableView(view());
    column->addWidget(tableView);
    setupTableView();
    presenter->getTrips();
}

void PassengerTripsVC::viewWillAppear(bool animated)
{
    ScreenBase::viewWillAppear(animated);
    if (statusColor)
        AppDelegate::setStatusBarBackgroundColor(*statusColor);
}

void PassengerTripsVC::setupTableView()
{
    tableView->setObjectName(QStringLiteral("tableView"));
    rows = new QStandardItemModel(0, 1, tableView);
    tableView->setModel(rows);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setStyleSheet(QStringLiteral("QTableView { background: transparent; }"));
    tableView->viewport()->setAutoFillBackground(false);
    tableView->setShowGrid(false);
    tableView->horizontalHeader()->hide();
    tableView->verticalHeader()->hide();
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With a fixed height the table can place rows that have no cell yet, so rowAt() in
    // syncCells() finds the right rows before any widget exists for them.
    tableView->verticalHeader()->setDefaultSectionSize(PassengerTripTableViewCell::rowHeight);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->setFocusPolicy(Qt::NoFocus);
    RefreshControl* refreshControl = RefreshControl::attach(tableView);
    connect(refreshControl, &RefreshControl::valueChanged, this, &PassengerTripsVC::refresh);
    paging = ListPaging::attach(tableView, [this](int row) { presenter->willDisplayRow(row); });
    connect(tableView->verticalScrollBar(), &QScrollBar::valueChanged, this,
        &PassengerTripsVC::syncCells);
    // A taller viewport can uncover rows without moving the scroll bar, so resizes are watched
    // too, in eventFilter().
    tableView->viewport()->installEventFilter(this);
    connect(tableView, &QTableView::clicked, this,
        [this](const QModelIndex& index) { presenter->didSelectTrip(index.row()); });
}

PassengerTripTableViewCell* PassengerTripsVC::cellAt(int row) const
{
    const auto it = cells.find(row);
    // The entry is a QPointer: if the view has deleted the cell, this gives nullptr just as for a
    // row without an entry.
    return it == cells.end() ? nullptr : it->second.data();
}

void PassengerTripsVC::configure(PassengerTripTableViewCell* cell, int row) const
{
    // The list kind decides which presenter list holds the records, and row must be a valid index
    // of that list.
    switch (presenter->tripType.value()) {
    case TripTypesApis::findCarpoolingTrips:
        cell->configure(presenter->carpoolingTrips.at(row), presenter->tripType);
        break;
    case TripTypesApis::getTripsForPassenger:
        cell->configure(presenter->trips.at(row));
        break;
    default:
        cell->configure(presenter->prepookingAndTourismTrips.at(row));
        break;
    }
}

void PassengerTripsVC::reloadRows()
{
    const int count = presenter->rowCount();
    // Rows are cut or added only at the end, so those that stay keep their cells. Going from 20
    // rows to 30 inserts rows 20 to 29; going from 20 to 5 removes rows 5 to 19.
    if (rows->rowCount() > count)
        rows->removeRows(count, rows->rowCount() - count);
    else if (rows->rowCount() < count)
        rows->insertRows(rows->rowCount(), count - rows->rowCount());
    // A later page only adds rows after those before it, so the cells shown keep their
    // records; a first page replaces them all.
    if (presenter->page <= 1) {
        // The map can still hold entries for rows just cut off; checking row against count keeps
        // configure() from reading past the new list. syncCells() then drops those entries.
        for (const auto& [row, cell] : cells) {
            if (cell && row < count)
                configure(cell, row);
        }
    }
    syncCells();
    paging->rowsReloaded();
}

void PassengerTripsVC::syncCells()
{
    // tableView reads null once the table is gone, and rows is null until setupTableView() has
    // run.
    if (!tableView || !rows)
        return;
    const int count = rows->rowCount();
    const QRect visible = tableView->viewport()->rect();
    int first = tableView->rowAt(visible.top());
    int last = tableView->rowAt(visible.bottom());
    if (count == 0) {
        // An empty range, with last before first: the first loop below drops each cell and the
        // second makes none.
        first = 0;
        last = -1;
    } else {
        // rowAt() gives -1 where there is no row, such as below a short list, and the range then
        // runs to the list's end. Otherwise it grows by one row each way within the list: rows 3
        // to 7 of 20 become 2 to 8, and rows 0 to 4 become 0 to 5.
        first = first < 0 ? 0 : std::max(0, first - 1);
        last = last < 0 ? count - 1 : std::min(count - 1, last + 1);
    }
    for (auto it = cells.begin(); it != cells.end();) {
        const int row = it->first;
        if (it->second && row >= first && row <= last) {
            ++it;
            continue;
        }
        // A row the view removed took its cell with it; another one is handed back.
        if (it->second && row < count)
            tableView->setIndexWidget(rows->index(row, 0), nullptr);
        // erase() returns the next entry, so the iterator is stepped by hand only where a cell is
        // kept.
        it = cells.erase(it);
    }
    for (int row = first; row <= last; ++row) {
        if (cells.count(row))
            continue;
        auto* cell = new PassengerTripTableViewCell;
        // Taps reach the table, which opens the row.
        cell->setAttribute(Qt::WA_TransparentForMouseEvents);
        configure(cell, row);
        // The cell is created without a parent; from here the table owns it and the map merely
        // points to it.
        tableView->setIndexWidget(rows->index(row, 0), cell);
        cells.emplace(row, cell);
    }
}

bool PassengerTripsVC::eventFilter(QObject* watched, QEvent* event)
{
    if (tableView && watched == tableView->viewport() && event->type() == QEvent::Resize)
        syncCells();
    // The event is passed on, so the viewport still handles its own resize.
    return ScreenBase::eventFilter(watched, event);
}

void PassengerTripsVC::refresh()
{
    presenter->refresh();
    ListPaging::endRefreshingAfterPause(tableView);
}

void PassengerTripsVC::updateEmptyState(const std::optional<CustomAPIError>& error)
{
    reloadRows();
    TableViewEmptyState::setEmptyView(tableView, error);
}

void PassengerTripsVC::showApiError(const CustomAPIError& error)
{
    TableViewEmptyState::showEmptyState(tableView, error, AppColors::background());
    reloadRows();
    TableViewEmptyState::reloadOnMainQueue(tableView);
}

void PassengerTripsVC::openTripDetails(qint64 tripId, bool prebooked)
{
    NavigationController* nav = navigationController();
    if (!nav)
        return;
    if (prebooked)
        Coordinator::openPrebookingTripDetails(tripId, nav);
    else
        Coordinator::openTripDetails(tripId, nav);
}
