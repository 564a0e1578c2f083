#pragma once

#include "prebook/core/OfferTripModel.h"

// The list of a captain's pending instant requests: the row's accepted offer.
class DriverPendingTripRequestDelegate {
public:
    virtual ~DriverPendingTripRequestDelegate() = default;
    virtual void driverPendingTripRequestDidAccept(const OfferTripModel& offer) = 0;
};
