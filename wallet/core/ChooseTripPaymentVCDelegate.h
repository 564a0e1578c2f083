#pragma once

#include "wallet/core/CouponModel.h"
#include "wallet/core/TripPaymentTypes.h"

#include <optional>

// The screen that opened the trip payment chooser: it gets the confirmed choice and
// closes the chooser.
class ChooseTripPaymentVCDelegate {
public:
    virtual ~ChooseTripPaymentVCDelegate() = default;
    virtual void didChoosePaymentType(
        TripPaymentTypes type, const std::optional<CouponModel>& coupon)
        = 0;
};
