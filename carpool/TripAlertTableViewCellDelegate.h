#pragma once

class TripAlertTableViewCell;
class TripAlertsModel;

// What a trip alert row reports: a search on the alert's route, or its deletion.
class TripAlertTableViewCellDelegate {
public:
    virtual ~TripAlertTableViewCellDelegate() = default;
    virtual void didTapSearchTrip(const TripAlertsModel& alert) = 0;
    virtual void didTapDeleteAlert(const TripAlertsModel& alert, TripAlertTableViewCell* cell) = 0;
};
