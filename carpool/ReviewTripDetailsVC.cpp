#include "carpool/ReviewTripDetailsVC.h"

#include "ui/AppColors.h"

ReviewTripDetailsVC::ReviewTripDetailsVC(const TripDetailsCodableModel& tripDetails)
    : ViewControllerWithTitle(QStringLiteral("review_trip_details_title"), AppColors::main())
    , tripDetails(tripDetails)
{
}
