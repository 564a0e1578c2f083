#pragma once

// Told when the cancel popup's cancellation is confirmed.
class CancelTripPopupVCDelegate {
public:
    virtual ~CancelTripPopupVCDelegate() = default;
    virtual void didConfirmCancel() = 0;
};
