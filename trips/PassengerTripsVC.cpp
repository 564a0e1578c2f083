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

#include <QHeaderView>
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
    connect(tableView, &QTableView::clicked, this,
        [this](const QModelIndex& index) { presenter->didSelectTrip(index.row()); });
}

PassengerTripTableViewCell* PassengerTripsVC::cellAt(int row) const
{
    if (!tableView || row < 0 || row >= rows->rowCount())
        return nullptr;
    return qobject_cast<PassengerTripTableViewCell*>(tableView->indexWidget(rows->index(row, 0)));
}

void PassengerTripsVC::reloadRows()
{
    const int count = presenter->rowCount();
    if (rows->rowCount() > count)
        rows->removeRows(count, rows->rowCount() - count);
    else if (rows->rowCount() < count)
        rows->insertRows(rows->rowCount(), count - rows->rowCount());
    // A later page only adds rows after those before it: only its own are set up, so a
    // page costs the same however many came before. A first page replaces them all.
    const int first = presenter->page > 1 ? std::min(configuredRows, count) : 0;
    for (int i = first; i < count; ++i) {
        PassengerTripTableViewCell* cell = cellAt(i);
        if (!cell) {
            cell = new PassengerTripTableViewCell;
            // Taps reach the table, which opens the row.
            cell->setAttribute(Qt::WA_TransparentForMouseEvents);
            tableView->setIndexWidget(rows->index(i, 0), cell);
        }
        switch (presenter->tripType.value()) {
        case TripTypesApis::findCarpoolingTrips:
            cell->configure(presenter->carpoolingTrips.at(i), presenter->tripType);
            break;
        case TripTypesApis::getTripsForPassenger:
            cell->configure(presenter->trips.at(i));
            break;
        default:
            cell->configure(presenter->prepookingAndTourismTrips.at(i));
            break;
        }
    }
    configuredRows = count;
    paging->rowsReloaded();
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
