/*
 * Requests an area's guides page by page and passes the chosen guide on to the details screen. The
 * list and its paging values belong together, and reset returns them all to their starting state.
 */
#include "tourism/core/TourGuidesPresenter.h"

#include "app/core/LoaderErrorDelegate.h"
#include "net/TourRoutes.h"
#include "tourism/core/TourGuidesPresenterDelegate.h"
#include "tourism/core/TourismPageRequest.h"

TourGuidesPresenter::TourGuidesPresenter(QObject* screen, const AreaModel& area, QObject* parent)
    : QObject(parent)
    , area(area)
    , screen(screen)
{
}

TourGuidesPresenterDelegate* TourGuidesPresenter::target() const
{
    return screen.get();
}

// Sends no request and does not tell the screen; the caller has to ask for a page afterwards.
void TourGuidesPresenter::reset()
{
    page = 0;
    pageSize = 0;
    tourGuides.clear();
}

void TourGuidesPresenter::getTourGuides(int requested)
{
    if (!area.id)
        return;
    requestTourismPage(
        TourRoutes::GetTourismExperts(*area.id, requested), requested, this, screen, tourGuides,
        page, pageSize,
        [this] {
            if (TourGuidesPresenterDelegate* d = target())
                d->reloadGuides(int(tourGuides.size()));
        },
        [this](ErrorType kind) {
            if (TourGuidesPresenterDelegate* d = target()) {
                // The loader is taken down before the error is shown.
                screen.feedback().dismissLoader();
                d->showError(kind);
            }
        });
}

void TourGuidesPresenter::openGuide(int index)
{
    if (index < 0 || index >= tourGuides.size())
        return;
    // The area goes along because the details request needs its id as well as the guide's.
    if (TourGuidesPresenterDelegate* d = target())
        d->openGuideDetails(tourGuides.at(index), area);
}
