#pragma once

#include "prebook/core/OfferTripModel.h"

#include <optional>

// The screen that handles the outcome of the passenger's offer waiting popup.
class TripOfferPopupVCDelegate {
public:
    virtual ~TripOfferPopupVCDelegate() = default;
    // Track the captain (true, with the popup's offer) or go to the trips (false, none).
    virtual void tripOfferPopupDidFinish(bool track, const std::optional<OfferTripModel>& offer)
        = 0;
    // The button of the no-captain row.
    virtual void tripOfferPopupDidTapBack() = 0;
};
