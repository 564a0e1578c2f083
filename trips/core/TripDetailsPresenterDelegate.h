#pragma once

#include "net/CustomAPIError.h"
#include "trips/core/TripActionInputs.h"

#include <QString>

// What a trip details presenter tells its screen. The loader and error calls are
// optional for a screen: their defaults do nothing.
class TripDetailsPresenterDelegate {
public:
    virtual ~TripDetailsPresenterDelegate() = default;

    // Redraw from the presenter's trip record.
    virtual void reloadTripDetails() = 0;
    // Show and hide the actions by the rules' inputs.
    virtual void updateActionButtons(const TripActionInputs& inputs) = 0;

    virtual void showLoader() { }
    virtual void dismissLoader() { }
    virtual void showErrorWithMessage(const QString& message) { Q_UNUSED(message) }
    // The trip could not be loaded and none is shown: the screen shows the failure
    // instead of an empty record. By default, the error's message.
    virtual void showLoadFailure(const CustomAPIError& error)
    {
        showErrorWithMessage(error.message());
    }
};
