#pragma once

#include "app/BasePopupWithoutDismissVC.h"
#include "wallet/core/ChooseTripPaymentVCDelegate.h"

// The car-category fare picker popup of a ride request.
class PickCarPopupVC : public BasePopupWithoutDismissVC, public ChooseTripPaymentVCDelegate {
    Q_OBJECT
public:
    PickCarPopupVC();
    void didChoosePaymentType(TripPaymentTypes, const std::optional<CouponModel>&) override { }
};
