/*
 * Keeps the payment type and optional coupon handed to the constructor and gives them out
 * read-only; nothing changes them afterwards.
 */
#pragma once

#include "wallet/core/CouponModel.h"
#include "wallet/core/TripPaymentTypes.h"

#include <QObject>
#include <optional>

// The payment step presenter: the selected payment type and the verified coupon.
class TourPaymentPromoPresenter : public QObject {
    Q_OBJECT
public:
    TourPaymentPromoPresenter(
        TripPaymentTypes type, std::optional<CouponModel> coupon, QObject* parent = nullptr)
        : QObject(parent)
        , selectedType(type)
        , verifiedCoupon(std::move(coupon))
    {
    }
    TripPaymentTypes paymentType() const { return selectedType; }
    // Returns a reference into this presenter, so a caller that may outlive it needs its own copy.
    const std::optional<CouponModel>& coupon() const { return verifiedCoupon; }

private:
    TripPaymentTypes selectedType;
    std::optional<CouponModel> verifiedCoupon;
};
