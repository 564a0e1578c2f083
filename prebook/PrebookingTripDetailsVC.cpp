#include "prebook/PrebookingTripDetailsVC.h"

#include "ui/AppColors.h"

PrebookingTripDetailsVC::PrebookingTripDetailsVC(qint64 tripId)
    : ViewControllerWithTitle(QStringLiteral("trip_details_screen_title"), AppColors::background())
    , id(tripId)
{
}
