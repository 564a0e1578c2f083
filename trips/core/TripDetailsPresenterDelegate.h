#pragma once

#include "net/CustomAPIError.h"
#include "trips/core/TripActionInputs.h"

#include <QString>

// What a trip details presenter tells its screen.
class TripDetailsPresenterDelegate {
public:
    virtual ~TripDetailsPresenterDelegate() = default;

    // Redraw from the presenter's trip record.
    virtual void reloadTripDetails() = 0;
    // Show and hide the actions by the rules' inputs.
    virtual void updateActionButtons(const TripActionInputs& inputs) = 0;

    // The trip could not be loaded and none is shown: a screen that shows the failure
    // instead of an empty record does so and answers true; by default the error's message
    // shows in the banner.
    virtual bool showLoadFailure(const CustomAPIError& error)
    {
        Q_UNUSED(error)
        return false;
    }
};
