#include "rides/UberMapVC.h"

#include "app/core/UpdateTripForHub.h"
#include "ui/AppColors.h"

namespace {
UberMapVC::TripUpdateForwarder& forwarderStore()
{
    static UberMapVC::TripUpdateForwarder forwarder;
    return forwarder;
}
} // namespace

UberMapVC::UberMapVC(const TripDetailsCodableModel& trip, bool isDriver)
    : ViewControllerWithTitle(QString(), AppColors::background())
    , tripRecord(trip)
    , driver(isDriver)
{
}

void UberMapVC::setTripUpdateForwarder(TripUpdateForwarder forwarder)
{
    forwarderStore() = std::move(forwarder);
}

void UberMapVC::tripUpdateOnTop(const UpdateTripForHub& update)
{
    if (const TripUpdateForwarder& forward = forwarderStore())
        forward(*this, update);
}
