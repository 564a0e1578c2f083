/*
 * Fetches the guides of one area page by page and passes results, errors and the chosen guide to
 * the screen. The screen is looked up again through target() whenever there is something to tell
 * it, and a null answer ends the matter quietly.
 */
#include "tourism/TourGuidesPresenter.h"

#include "net/TourRoutes.h"
#include "tourism/TourGuidesPresenterDelegate.h"
#include "tourism/TourismPageRequest.h"
#include "ui/ScreenBase.h"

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
        TourRoutes::GetTourismExperts(*area.id, requested), requested, this, screen.object(),
        tourGuides, page, pageSize,
        [this] {
            // Looked up when the answer arrives, not captured with the request, since the screen
            // may be gone by then.
            if (TourGuidesPresenterDelegate* d = target())
                d->reloadGuides(int(tourGuides.size()));
        },
        [this](ErrorType kind) {
            if (TourGuidesPresenterDelegate* d = target()) {
                dismissScreenLoader(screen.object());
                d->showError(kind);
            }
        });
}

void TourGuidesPresenter::openGuide(int index)
{
    // After reset() the table can still show its old rows, so a tap may bring an index that the
    // emptied list no longer has.
    if (index < 0 || index >= tourGuides.size())
        return;
    if (TourGuidesPresenterDelegate* d = target())
        d->openGuideDetails(tourGuides.at(index), area);
}
