/*
 * Fills the tourism slots of the shared Screens table with functions that make the screens, so
 * code that opens one needs only the table and not the screen's header. A slot has no maker from
 * here until install has run. The makers run on demand, each call giving a new screen.
 */
#include "tourism/TourismScreens.h"

#include "app/Screens.h"
#include "tourism/AddEditTourGuideVC.h"
#include "tourism/TourDateTimeSeatVC.h"
#include "tourism/TourGuideDetailsVC.h"
#include "tourism/TourGuideProfileVC.h"
#include "tourism/TourismAreasVC.h"
#include "tourism/core/TourDateTimeSeatPresenter.h"
#include "tourism/core/TourGuideDetailsPresenter.h"
#include "ui/AppColors.h"

void TourismScreens::install()
{
    Screens::tourism.tourismAreas = [](const QString& title, const QColor& colour) {
        return new TourismAreasVC(title, colour);
    };
    Screens::tourism.addEditTourGuide = [](const QString& title, const QColor& colour) {
        return new AddEditTourGuideVC(title, colour);
    };
    Screens::tourism.tourGuideDetails = [](const TourGuideModel& guide, const AreaModel& area) {
        auto* presenter = new TourGuideDetailsPresenter(guide, area);
        auto* screen
            = new TourGuideDetailsVC(presenter, QStringLiteral("trip_details_screen_title"));
        // The screen's constructor needs the presenter, so the presenter is made first without a
        // parent. Parenting it afterwards makes Qt delete it along with the screen.
        presenter->setParent(screen);
        return screen;
    };
    Screens::tourism.tourDateTimeSeat = [](const QVariantMap& parameters) {
        auto* presenter = new TourDateTimeSeatPresenter(parameters);
        auto* screen = new TourDateTimeSeatVC(presenter, AppColors::white());
        presenter->setParent(screen);
        return screen;
    };
    Screens::tourism.tourGuideProfile = [] { return new TourGuideProfileVC(AppColors::main()); };
}
