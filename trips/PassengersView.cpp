/*
 * Rebuilds a table with one cell widget per reservation of the trip, or an empty state when there
 * are none. reload() reads the trip field afresh, so a caller sets trip first and then asks for a
 * reload. Each new cell is filled, measured and given its row height, and the table is fixed to
 * the sum. Taps come back from the cells through cellDidTapAction(), which turns the cell into its
 * present row number for the owner's handler.
 */
#include "trips/PassengersView.h"

#include "app/MyUtils.h"
#include "trips/PersonView.h"
#include "trips/core/TripTypes.h"
#include "ui/Localization.h"
#include "app/core/NumberText.h"
#include "ui/TableViewEmptyState.h"

#include <QHeaderView>
#include <QTimer>

PassengersView::PassengersView(QWidget* parent)
    : TripSectionCard(QStringLiteral("trip_passengers"), parent)
{
    setContentBackground(Qt::transparent);
    tableView = new QTableWidget(0, 1, contentView);
    tableView->horizontalHeader()->hide();
    tableView->verticalHeader()->hide();
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setSelectionMode(QAbstractItemView::MultiSelection);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setShowGrid(true);
    tableView->setFixedHeight(emptyHeight);
    tableView->setFocusPolicy(Qt::NoFocus);
    tableView->setStyleSheet(
        QStringLiteral("QTableWidget { background: transparent; } "
                       "QTableWidget::item:selected { background: transparent; }"));
    body->addWidget(tableView);
    // trip is still unset here, so this first pass puts up the empty state.
    reload();
}

void PassengersView::reloadOnMainQueue()
{
    // The rebuild waits until control is back in the event loop, so a cell whose tap is being
    // handled is not removed in the middle of it. With this as the context object, the call is
    // dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] { reload(); });
}

PassengerTableViewCell* PassengersView::cellAt(int row) const
{
    return qobject_cast<PassengerTableViewCell*>(tableView->cellWidget(row, 0));
}

void PassengersView::reload()
{
    // A missing trip and a trip without a reservation list both count as no passengers.
    const QList<ReservationForDrivers> reservations = trip && trip->reservationForDrivers
        ? *trip->reservationForDrivers
        : QList<ReservationForDrivers>();
    // Going down to zero rows discards the old cell widgets, so each reload starts from new cells.
    tableView->setRowCount(0);
    if (reservations.isEmpty()) {
        TableViewEmptyState::showEmptyState(
            tableView, CustomAPIError::noReservvationsYet, Qt::white);
        tableView->setFixedHeight(emptyHeight);
        return;
    }
    TableViewEmptyState::finishReload(
        tableView, std::nullopt, ErrorType::NoDataFound, int(reservations.size()), true);
    tableView->setRowCount(int(reservations.size()));
    int height = 0;
    for (int row = 0; row < reservations.size(); ++row) {
        auto* cell = new PassengerTableViewCell;
        cell->delegate = this;
        fill(cell, reservations[row]);
        tableView->setCellWidget(row, 0, cell);
        // The cell has not been shown yet, so its style and layout are brought up to date by hand
        // before measuring; otherwise the hints could miss the fonts or the buttons that fill()
        // has hidden.
        cell->ensurePolished();
        cell->layout()->activate();
        const int rowHeight = std::max(cell->sizeHint().height(), cell->minimumSizeHint().height());
        tableView->setRowHeight(row, rowHeight);
        height += rowHeight;
    }
    // Two rows of 120 and 140 add up to 260 and fix the table at 262.
    if (height > 1)
        tableView->setFixedHeight(height + 2);
}

void PassengersView::fill(
    PassengerTableViewCell* cell, const ReservationForDrivers& reservation) const
{
    // trip is read without a check: reload() calls this only for reservations taken from it. A
    // missing status, of the trip or of the reservation, is treated as 1.
    const std::optional<qint64> tripStatus = trip->tripStatusId.value_or(1);
    const std::optional<qint64> status = reservation.statusId.value_or(1);
    const bool callHidden = MyUtils::shouldHideCallAndChat(tripStatus, status);
    cell->callButton->setVisible(!callHidden);
    cell->chatButton->setVisible(!callHidden);
    cell->rateButton->setVisible(
        !MyUtils::shouldHideRate(tripStatus, status, reservation.ratedByDriver.value_or(false)));
    const bool acceptHidden = MyUtils::shouldHideAcceptReject(tripStatus, status);
    cell->acceptButton->setVisible(!acceptHidden);
    cell->rejectButton->setVisible(!acceptHidden);
    cell->totalRateLabel->setText(reservation.totalRate && *reservation.totalRate > 0
            ? NumberText::localized(PersonView::rateText(*reservation.totalRate))
            : L(QStringLiteral("no_rate")));
    cell->passengerNameLabel->setText(reservation.passengerName.value_or(QString()));
    cell->tripsCountLabel->setText(
        Lplural(QStringLiteral("%d_trips"), reservation.totalCount.value_or(0)));
    // Each rule type other than carpooling is billed as a full car.
    const bool fullCar = TripTypes::ruleType(trip->tripTypeId) != TripTypes::carpooling;
    cell->configureBillInfo(reservation.billRows(fullCar, false));
}

void PassengersView::cellDidTapAction(PassengerTableViewCell* cell, DriverActionOnPassenger action)
{
    // The cell does not store its row, so it is found by comparing pointers; a cell no longer in
    // the table matches nothing and the tap is ignored.
    for (int row = 0; row < tableView->rowCount(); ++row) {
        if (cellAt(row) == cell) {
            // trip may have been replaced since the rows were built. A tap on row 2 when the new
            // trip has 2 reservations fails 2 < 2 and goes no further.
            const qsizetype count
                = trip && trip->reservationForDrivers ? trip->reservationForDrivers->size() : 0;
            // A row the current trip no longer has is ignored.
            if (row < count && didTapOnCellWithAction)
                didTapOnCellWithAction(row, action);
            return;
        }
    }
}
