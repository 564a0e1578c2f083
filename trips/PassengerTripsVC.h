#pragma once

#include "trips/core/PassengerTripsPresenterDelegate.h"
#include "trips/core/TripTypesApis.h"
#include "ui/ScreenBase.h"

#include <QColor>
#include <QPointer>
#include <optional>

class PassengerTripTableViewCell;
class ListPaging;
class PassengerTripsPresenter;
class QStandardItemModel;
class QTableView;

// The one paged trip list of the app, made for a list kind and the current or the
// previous trips. Rows of 180 points, paging as rows come into view, pull to refresh.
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
    PassengerTripTableViewCell* cellAt(int row) const;

    void updateEmptyState(const std::optional<CustomAPIError>& error) override;
    void showApiError(const CustomAPIError& error) override;
    void openTripDetails(qint64 tripId, bool prebooked) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupTableView();
    void reloadRows();

    QStandardItemModel* rows = nullptr;
    int configuredRows = 0; // rows whose cells show their records
    // Tells the presenter of each row as it comes into view.
    ListPaging* paging = nullptr;
};
