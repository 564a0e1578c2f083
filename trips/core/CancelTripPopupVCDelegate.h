#pragma once

// The screen under the cancel confirmation (the captain card of a live ride): it
// closes what it presents and cancels with the chosen reason.
class CancelTripPopupVCDelegate {
public:
    virtual ~CancelTripPopupVCDelegate() = default;
    virtual void dismissPresented() = 0;
    virtual void onCancelTripFromPassengerSide(int reasonId) = 0;
};
