#pragma once

#include "app/PendingScreen.h"
#include "trips/CancelTripPopupVCDelegate.h"

// The passenger's captain card on the live ride map.
class UberDriverPopupVC : public PendingScreen, public CancelTripPopupVCDelegate {
    Q_OBJECT
public:
    UberDriverPopupVC();
    void didConfirmCancel() override { }
};
