#include "rides/RequestUberTripVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

RequestUberTripVC::RequestUberTripVC(std::optional<PrivateTripModel> prefilled)
    : PendingScreen(L(QStringLiteral("find_ride")), AppColors::background())
    , prefilledModel(std::move(prefilled))
{
}
