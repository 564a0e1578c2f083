#pragma once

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
};
