#pragma once

#include "app/ViewControllerWithTitle.h"
#include "tourism/core/TourGuideDetailsPresenter.h"

// A tour guide's details.
class TourGuideDetailsVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    TourGuideDetailsVC(TourGuideDetailsPresenter* presenter, const QString& titleKey);

    TourGuideDetailsPresenter* presenter() const { return guidePresenter; }

private:
    TourGuideDetailsPresenter* guidePresenter;
};
