#include "trips/TripDetailsVC.h"

#include "ui/AppColors.h"

TripDetailsVC::TripDetailsVC(qint64 tripId)
    : ViewControllerWithTitle(QStringLiteral("trip_details_screen_title"), AppColors::background())
    , id(tripId)
{
}
