#pragma once

#include "trips/core/TripDetailsCodableModel.h"

// Told when an offer of the incoming-offer popup was taken, with the accepted trip.
class OfferTripPopupVCDelegate {
public:
    virtual ~OfferTripPopupVCDelegate() = default;
    virtual void offerTripPopupDidAccept(const TripDetailsCodableModel& trip) = 0;
};
