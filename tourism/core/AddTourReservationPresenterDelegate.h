#pragma once

#include <QVariantMap>

// The pickup screen as its presenter sees it.
class AddTourReservationPresenterDelegate {
public:
    virtual ~AddTourReservationPresenterDelegate() = default;
    // Opens the date, time and seats step with the parameters.
    virtual void openDateTimeSeat(const QVariantMap& parameters) = 0;
};
