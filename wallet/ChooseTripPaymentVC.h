#pragma once

#include "app/ViewControllerWithTitle.h"
#include "wallet/core/ChooseTripPaymentVCDelegate.h"
#include "wallet/core/TourPaymentPromoPresenter.h"

// The trip payment choice (cash or wallet, coupon).
class ChooseTripPaymentVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    ChooseTripPaymentVC(
        const QColor& statusColor, const QString& titleKey, TourPaymentPromoPresenter* presenter);

    TourPaymentPromoPresenter* presenter() const { return paymentPresenter; }
    QPointer<QObject> delegate;
    ChooseTripPaymentVCDelegate* paymentDelegate() const
    {
        return dynamic_cast<ChooseTripPaymentVCDelegate*>(delegate.data());
    }

private:
    TourPaymentPromoPresenter* paymentPresenter;
};
