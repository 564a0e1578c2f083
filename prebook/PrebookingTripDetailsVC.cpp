#include "prebook/PrebookingTripDetailsVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

PrebookingTripDetailsVC::PrebookingTripDetailsVC(qint64 tripId)
    : PendingScreen(L(QStringLiteral("trip_details_screen_title")), AppColors::background())
    , id(tripId)
{
}
