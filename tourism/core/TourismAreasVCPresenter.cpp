#include "tourism/core/TourismAreasVCPresenter.h"

#include "app/core/LoaderErrorDelegate.h"
#include "net/ReplyHandling.h"
#include "net/TourRoutes.h"
#include "tourism/core/TourismAreasPresenterDelegate.h"

TourismAreasVCPresenter::TourismAreasVCPresenter(QObject* screen, QObject* parent)
    : QObject(parent)
    , screen(screen)
{
}

TourismAreasPresenterDelegate* TourismAreasVCPresenter::target() const
{
    return screen.get();
}

void TourismAreasVCPresenter::reset()
{
    page = 0;
    pageSize = 0;
    areas.clear();
}

void TourismAreasVCPresenter::getAreas(int requested)
{
    screen.feedback().showLoader();
    requestModel<QList<AreaModel>>(
        TourRoutes::GetTouristAreas(), this,
        [this, requested](const AnyModel& reply) {
            screen.feedback().dismissLoader();
            const std::optional<QList<AreaModel>> list = reply.as<QList<AreaModel>>();
            if (!list)
                return;
            if (requested == 0)
                areas = *list;
            else
                areas.append(*list);
            page = requested + 1;
            pageSize += 30;
            if (TourismAreasPresenterDelegate* d = target()) {
                d->updateEmptyState(areas.isEmpty()
                        ? std::optional<CustomAPIError>(CustomAPIError::noDataFound)
                        : std::nullopt);
            }
        },
        [this](const CustomAPIError& error) {
            TourismAreasPresenterDelegate* d = target();
            if (!d)
                return;
            screen.feedback().dismissLoader();
            d->showApiError(error);
        });
}

void TourismAreasVCPresenter::selectArea(int index)
{
    if (index < 0 || index >= areas.size())
        return;
    if (TourismAreasPresenterDelegate* d = target())
        d->openArea(areas.at(index));
}
