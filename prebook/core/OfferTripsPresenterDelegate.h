#pragma once

#include "trips/core/TripDetailsCodableModel.h"

#include <QString>

// What the incoming-offer popup does for its presenter. The loader and error calls are
// optional for a screen: their defaults do nothing.
class OfferTripsPresenterDelegate {
public:
    virtual ~OfferTripsPresenterDelegate() = default;

    virtual void reloadOffers() = 0;
    // Deletes one row, sliding it out to the left.
    virtual void removeOfferRow(int index) = 0;
    virtual void dismissPopup() = 0;
    virtual void didAcceptOffer(const TripDetailsCodableModel& trip) = 0;
};
