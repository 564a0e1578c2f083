#pragma once

#include "app/BaseVC.h"
#include "trips/core/CancelTripPopupVCDelegate.h"

// The passenger's captain card on the live ride map.
class UberDriverPopupVC : public BaseVC, public CancelTripPopupVCDelegate {
    Q_OBJECT
public:
    UberDriverPopupVC();
    void dismissPresented() override { dismiss(true); }
    void onCancelTripFromPassengerSide(int) override { }
};
