#include "rides/RequestUberTripVC.h"

#include "ui/AppColors.h"

RequestUberTripVC::RequestUberTripVC(std::optional<PrivateTripModel> prefilled)
    : ViewControllerWithTitle(QStringLiteral("find_ride"), AppColors::background())
    , prefilledModel(std::move(prefilled))
{
}
