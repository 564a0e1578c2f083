#pragma once

#include "app/BaseVC.h"
#include "tourism/core/TourDateTimeSeatPresenter.h"
#include "ui/DonePopupVCDelegate.h"
#include "wallet/core/ChooseTripPaymentVCDelegate.h"

// The tour booking step for date, time, seats and payment.
class TourDateTimeSeatVC : public BaseVC,
                           public DonePopupVCDelegate,
                           public ChooseTripPaymentVCDelegate {
    Q_OBJECT
public:
    TourDateTimeSeatVC(TourDateTimeSeatPresenter* presenter, const QColor& statusColor);

    TourDateTimeSeatPresenter* presenter() const { return seatPresenter; }
    void didTapDoneButton(DoneTypes type) override { Q_UNUSED(type); }
    void didChoosePaymentType(TripPaymentTypes, const std::optional<CouponModel>&) override { }

private:
    TourDateTimeSeatPresenter* seatPresenter;
};
