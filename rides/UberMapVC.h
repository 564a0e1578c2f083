#pragma once

#include "app/ViewControllerWithTitle.h"
#include "trips/core/RateDriverPopupVCRateDelegate.h"
#include "trips/core/TripDetailsCodableModel.h"

// The live ride map for the captain or the passenger.
class UberMapVC : public ViewControllerWithTitle, public RateDriverPopupVCRateDelegate {
    Q_OBJECT
public:
    UberMapVC(const TripDetailsCodableModel& trip, bool isDriver);

    const TripDetailsCodableModel& trip() const { return tripRecord; }
    bool isDriver() const { return driver; }
    void ratingSent() override { }

private:
    TripDetailsCodableModel tripRecord;
    bool driver;
};
