#include "rides/UberMapVC.h"

#include "ui/AppColors.h"

UberMapVC::UberMapVC(const TripDetailsCodableModel& trip, bool isDriver)
    : ViewControllerWithTitle(QString(), AppColors::background())
    , tripRecord(trip)
    , driver(isDriver)
{
}
