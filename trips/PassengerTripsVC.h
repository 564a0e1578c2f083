#pragma once

#include "trips/core/PassengerTripsPresenterDelegate.h"
#include "trips/core/TripTypesApis.h"
#include "ui/ScreenBase.h"

#include <QColor>
#include <QPointer>
#include <map>
#include <optional>

class PassengerTripTableViewCell;
class ListPaging;
class PassengerTripsPresenter;
class QStandardItemModel;
class QTableView;

// The one paged trip list of the app, made for a list kind and the current or the
// previous trips. Rows of 180 points, paging as rows come into view, pull to refresh.
// Only the rows in view (and one either side) have a cell: the item view lays out every
// index widget it holds, so a cell per row would make each page cost more than the last.
class PassengerTripsVC : public ScreenBase, public PassengerTripsPresenterDelegate {
    Q_OBJECT
public:
    PassengerTripsVC(bool isCurrent, const TripTypesApis& tripType,
        const std::optional<QColor>& statusColor = std::nullopt, QWidget* parent = nullptr);

    QPointer<QTableView> tableView;
    PassengerTripsPresenter* presenter = nullptr;
    std::optional<QColor> statusColor;

    // The pull-to-refresh action: page 0 again; the control ends 3 s later at the latest.
    void refresh();
    // The row's cell while the row is in view, else nullptr.
    PassengerTripTableViewCell* cellAt(int row) const;

    void updateEmptyState(const std::optional<CustomAPIError>& error) override;
    void showApiError(const CustomAPIError& error) override;
    void openTripDetails(qint64 tripId, bool prebooked) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupTableView();
    void reloadRows();
    // Gives the rows about the view their cells and takes them from the rows that left it.
    void syncCells();
    void configure(PassengerTripTableViewCell* cell, int row) const;

    QStandardItemModel* rows = nullptr;
    // The cells by row; the view deletes a cell whose row it removes.
    std::map<int, QPointer<PassengerTripTableViewCell>> cells;
    // Tells the presenter of each row as it comes into view.
    ListPaging* paging = nullptr;
};
