#pragma once

#include "app/ViewControllerWithTitle.h"
#include "trips/core/RateDriverPopupVCRateDelegate.h"
#include "wallet/core/ChooseTripPaymentVCDelegate.h"

// A trip's details with its actions.
class TripDetailsVC : public ViewControllerWithTitle,
                      public RateDriverPopupVCRateDelegate,
                      public ChooseTripPaymentVCDelegate {
    Q_OBJECT
public:
    explicit TripDetailsVC(qint64 tripId);

    qint64 tripId() const { return id; }
    void didSubmitRating() override { dismiss(true); }
    void didTapOutsidePopup() override { dismiss(true); }
    void didChoosePayment() override { }

private:
    qint64 id;
};
