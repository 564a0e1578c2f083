#include "tourism/TourDateTimeSeatVC.h"

TourDateTimeSeatVC::TourDateTimeSeatVC(
    TourDateTimeSeatPresenter* presenter, const QColor& statusColor)
    : BaseVC(statusColor)
    , seatPresenter(presenter)
{
}
