#include "tourism/TourGuideDetailsVC.h"

#include "ui/AppColors.h"

TourGuideDetailsVC::TourGuideDetailsVC(
    TourGuideDetailsPresenter* presenter, const QString& titleKey)
    : ViewControllerWithTitle(titleKey, AppColors::background())
    , guidePresenter(presenter)
{
}
