#include "tourism/TourGuideDetailsVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

TourGuideDetailsVC::TourGuideDetailsVC(
    TourGuideDetailsPresenter* presenter, const QString& titleKey)
    : PendingScreen(L(titleKey), AppColors::background())
    , guidePresenter(presenter)
{
}
