#include "tourism/TourDateTimeSeatVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

TourDateTimeSeatVC::TourDateTimeSeatVC(
    TourDateTimeSeatPresenter* presenter, const QColor& statusColor)
    : PendingScreen(L(QStringLiteral("tourism")), statusColor)
    , seatPresenter(presenter)
{
}
