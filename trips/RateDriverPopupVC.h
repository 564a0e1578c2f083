#pragma once

#include "app/BasePopupVC.h"
#include "trips/core/PersonModel.h"
#include "trips/core/RateDriverPopupVCRateDelegate.h"

// The star-rating popup for a captain or a passenger.
class RateDriverPopupVC : public BasePopupVC {
    Q_OBJECT
public:
    explicit RateDriverPopupVC(const PersonModel& person);

    const PersonModel& person() const { return rated; }
    QPointer<QObject> delegate;
    RateDriverPopupVCRateDelegate* rateDelegate() const
    {
        return dynamic_cast<RateDriverPopupVCRateDelegate*>(delegate.data());
    }

private:
    PersonModel rated;
};
