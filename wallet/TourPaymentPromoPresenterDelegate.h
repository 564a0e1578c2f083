#pragma once

#include <QString>

class ChooseTripPaymentVCDelegate;

// The trip payment chooser as its presenter sees it. The loader and the errors go
// through the screen's own loader and error operations (the chooser writes errors
// into its coupon label).
class TourPaymentPromoPresenterDelegate {
public:
    virtual ~TourPaymentPromoPresenterDelegate() = default;
    virtual void reloadData() = 0;
    virtual void setCouponCode(const QString& code) = 0;
    // The verified coupon's value text, in the label's normal colour.
    virtual void setCouponValueText(const QString& text) = 0;
    // The screen that opened the chooser and takes the choice; nullptr when gone.
    virtual ChooseTripPaymentVCDelegate* paymentDelegate() const = 0;
};
