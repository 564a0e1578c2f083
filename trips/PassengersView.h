#pragma once

#include "trips/PassengerTableViewCell.h"
#include "trips/TripSectionCard.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QTableWidget>
#include <functional>
#include <optional>

// The captain's passengers on his trip, one row per reservation. The list does not
// scroll: it is as tall as its rows (250 without passengers, for the empty state).
class PassengersView : public TripSectionCard, public PassengerTableViewCellDelegate {
    Q_OBJECT
public:
    explicit PassengersView(QWidget* parent = nullptr);

    QTableWidget* tableView = nullptr;
    std::function<void(int row, DriverActionOnPassenger action)> didTapOnCellWithAction
        = [](int, DriverActionOnPassenger) {};
    std::optional<TripDetailsCodableModel> trip;

    static constexpr int emptyHeight = 250;

    // Rebuilds the rows from trip on the main loop.
    void reloadOnMainQueue();
    void cellDidTapAction(PassengerTableViewCell* cell, DriverActionOnPassenger action) override;
    PassengerTableViewCell* cellAt(int row) const;

private:
    void reload();
    void fill(PassengerTableViewCell* cell, const ReservationForDrivers& reservation) const;
};
