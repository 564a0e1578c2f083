#include "rides/UberMapVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

UberMapVC::UberMapVC(const TripDetailsCodableModel& trip, bool isDriver)
    : PendingScreen(L(QStringLiteral("trip_details_screen_title")), AppColors::background())
    , tripRecord(trip)
    , driver(isDriver)
{
}
