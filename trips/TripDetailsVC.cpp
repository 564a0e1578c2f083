#include "trips/TripDetailsVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

TripDetailsVC::TripDetailsVC(qint64 tripId)
    : PendingScreen(L(QStringLiteral("trip_details_screen_title")), AppColors::background())
    , id(tripId)
{
}
