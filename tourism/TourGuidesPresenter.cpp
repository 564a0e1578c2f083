#include "tourism/TourGuidesPresenter.h"

#include "net/EnvelopeResult.h"
#include "net/TourRoutes.h"
#include "tourism/TourGuidesPresenterDelegate.h"
#include "ui/ScreenBase.h"

namespace {

// The loader and error banner of the screen, while it lives.
void showLoader(QObject* screen)
{
    if (LoaderErrorDelegate* s = loaderErrorDelegate(screen))
        s->showLoader();
}

void dismissLoader(QObject* screen)
{
    if (LoaderErrorDelegate* s = loaderErrorDelegate(screen))
        s->dismissLoader();
}

} // namespace

TourGuidesPresenter::TourGuidesPresenter(
    QObject* screen, TourGuidesPresenterDelegate* delegate, const AreaModel& area, QObject* parent)
    : QObject(parent)
    , area(area)
    , screen(screen)
    , delegate(delegate)
{
}

TourGuidesPresenterDelegate* TourGuidesPresenter::target() const
{
    return screen ? delegate : nullptr;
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
    showLoader(screen);
    requestResult<QList<TourGuideModel>>(
        TourRoutes::GetTourismExperts(*area.id, requested), this,
        [this, requested](const AnyModel& reply) {
            dismissLoader(screen);
            const std::optional<QList<TourGuideModel>> list = reply.as<QList<TourGuideModel>>();
            if (!list)
                return;
            if (requested == 0)
                tourGuides = *list;
            else
                tourGuides.append(*list);
            page = requested + 1;
            pageSize += 30;
            if (TourGuidesPresenterDelegate* d = target())
                d->reloadGuides(int(tourGuides.size()));
        },
        [this](ErrorType kind, const std::optional<QString>&) {
            TourGuidesPresenterDelegate* d = target();
            if (!d)
                return;
            dismissLoader(screen);
            d->showError(kind);
        });
}

void TourGuidesPresenter::openGuide(int index)
{
    if (index < 0 || index >= tourGuides.size())
        return;
    if (TourGuidesPresenterDelegate* d = target())
        d->openGuideDetails(tourGuides.at(index), area);
}
