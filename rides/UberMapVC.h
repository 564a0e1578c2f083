#pragma once

#include "app/ViewControllerWithTitle.h"
#include "trips/core/RateDriverPopupVCRateDelegate.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <functional>

struct UpdateTripForHub;

// The live ride map for the captain or the passenger.
class UberMapVC : public ViewControllerWithTitle, public RateDriverPopupVCRateDelegate {
    Q_OBJECT
public:
    UberMapVC(const TripDetailsCodableModel& trip, bool isDriver);

    const TripDetailsCodableModel& trip() const { return tripRecord; }
    bool isDriver() const { return driver; }
    void didSubmitRating() override { dismiss(true); }
    void didTapOutsidePopup() override { dismiss(true); }

    // How an update reaches the ride map's presenter; installed by the ride map's
    // owner. Empty: updates are not forwarded.
    using TripUpdateForwarder = std::function<void(UberMapVC& map, const UpdateTripForHub& update)>;
    static void setTripUpdateForwarder(TripUpdateForwarder forwarder);

protected:
    void tripUpdateOnTop(const UpdateTripForHub& update) override;

private:
    TripDetailsCodableModel tripRecord;
    bool driver;
};
