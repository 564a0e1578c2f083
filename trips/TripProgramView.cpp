/*
 * Shows the stops as table rows, each holding a PlaceCell. The owner fills places and then calls
 * reloadOnMainQueue; the queued reload reads places when it runs, rebuilds the cells and has
 * fitRows set the row heights and the table's height. Selection lives in the table's model and is
 * passed on to the cells, while a tap on a cell's map comes back through the delegate to
 * openPlaceInMaps.
 */
#include "trips/TripProgramView.h"

#include "app/Helper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTimer>
#include <algorithm>

TripProgramView::TripProgramView(QWidget* parent)
    : TripSectionCard(QStringLiteral("trip_program_title"), parent)
{
    setContentBackground(Qt::transparent);
    tableView = new QTableWidget(0, 1, contentView);
    tableView->horizontalHeader()->hide();
    tableView->verticalHeader()->hide();
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setSelectionMode(QAbstractItemView::MultiSelection);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setShowGrid(false);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setFocusPolicy(Qt::NoFocus);
    tableView->setStyleSheet(
        QStringLiteral("QTableWidget { background: transparent; } "
                       "QTableWidget::item:selected { background: transparent; }"));
    tableView->setFixedHeight(0);
    tableView->installEventFilter(this);
    body->addWidget(tableView);
    // The style sheet makes the table's own highlight transparent, so the cells have to be told of
    // each change to show it.
    connect(tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection& on, const QItemSelection& off) {
            for (const QModelIndex& index : on.indexes())
                if (PlaceCell* cell = cellAt(index.row()))
                    cell->setSelected(true);
            for (const QModelIndex& index : off.indexes())
                if (PlaceCell* cell = cellAt(index.row()))
                    cell->setSelected(false);
        });
}

void TripProgramView::reloadOnMainQueue()
{
    QTimer::singleShot(0, this, [this] { reload(); });
}

PlaceCell* TripProgramView::cellAt(int row) const
{
    return qobject_cast<PlaceCell*>(tableView->cellWidget(row, 0));
}

void TripProgramView::reload()
{
    // Cleared before the cells are replaced: a row that stayed selected in the model would get a
    // new cell that was never told.
    tableView->clearSelection();
    tableView->setRowCount(int(places.size()));
    for (int row = 0; row < places.size(); ++row) {
        auto* cell = new PlaceCell;
        cell->delegate = this;
        cell->configure(places[row]);
        // The table takes ownership of the cell and deletes the one it replaces.
        tableView->setCellWidget(row, 0, cell);
        // Style and layout are applied now because fitRows measures the cells before they may have
        // been shown.
        cell->ensurePolished();
        cell->layout()->activate();
    }
    fitRows();
}

void TripProgramView::fitRows()
{
    const int width = tableView->viewport()->width();
    int height = 0;
    for (int row = 0; row < tableView->rowCount(); ++row) {
        PlaceCell* cell = cellAt(row);
        if (!cell)
            continue;
        int rowHeight = cell->sizeHint().height();
        // Wrapped text needs more height than the hint: a hint of 44 and 60 at this width give 60.
        // A width of 1 or less means there is nothing to measure against yet.
        if (width > 1 && cell->layout()->hasHeightForWidth())
            rowHeight = std::max(rowHeight, cell->layout()->totalHeightForWidth(width));
        tableView->setRowHeight(row, rowHeight);
        height += rowHeight;
    }
    if (height > 1)
        tableView->setFixedHeight(height + 2);
}

bool TripProgramView::eventFilter(QObject* watched, QEvent* event)
{
    // A new width changes the wrapping. fitRows resizes the table itself and so comes back here,
    // but the second pass finds the same heights and the chain ends.
    if (watched == tableView && event->type() == QEvent::Resize)
        fitRows();
    return TripSectionCard::eventFilter(watched, event);
}

void TripProgramView::openPlaceInMaps(PlaceCell* cell)
{
    for (int row = 0; row < tableView->rowCount(); ++row) {
        // The row is found by comparing cell pointers, so a cell no longer in the table opens
        // nothing.
        if (cellAt(row) != cell)
            continue;
        // A row the current list no longer has is ignored.
        if (row >= places.size())
            return;
        const TourismRouteModel& place = places[row];
        // Tests whether the values are present, so a coordinate of 0 still counts.
        if (!place.latitude || !place.longitude)
            return;
        const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        Helper::openDirectionsInMaps((rtl ? place.nameLT : place.nameEN).value_or(QString()),
            *place.latitude, *place.longitude);
        return;
    }
}
