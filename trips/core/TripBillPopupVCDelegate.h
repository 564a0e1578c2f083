#pragma once

// Told when the end-of-trip bill's rate button is tapped.
class TripBillPopupVCDelegate {
public:
    virtual ~TripBillPopupVCDelegate() = default;
    virtual void tripBillDidTapRate() = 0;
};
