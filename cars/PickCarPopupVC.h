#pragma once

#include "app/PendingScreen.h"
#include "wallet/ChooseTripPaymentVCDelegate.h"

// The car-category fare picker popup of a ride request.
class PickCarPopupVC : public PendingScreen, public ChooseTripPaymentVCDelegate {
    Q_OBJECT
public:
    PickCarPopupVC();
    void didChoosePayment() override { }
};
