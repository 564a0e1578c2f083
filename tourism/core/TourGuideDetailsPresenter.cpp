/*
 * Loads the full record of a guide and turns the selected places into a booking request. It starts
 * from the guide and area it was given, and a readable reply replaces that guide as a whole.
 * reserve then picks from the places of whichever guide record is held at that moment. Loading
 * failures go to the screen if it still exists.
 */
#include "tourism/core/TourGuideDetailsPresenter.h"

#include "app/core/LoaderErrorDelegate.h"
#include "net/ReplyHandling.h"
#include "net/TourRoutes.h"
#include "tourism/core/TourGuideDetailsPresenterDelegate.h"

TourGuideDetailsPresenter::TourGuideDetailsPresenter(
    const TourGuideModel& guide, const AreaModel& area, QObject* parent)
    : QObject(parent)
    , tourGuide(guide)
    , tourArea(area)
{
}

void TourGuideDetailsPresenter::setDelegate(QObject* screenObject)
{
    screen = ScreenRef<TourGuideDetailsPresenterDelegate>(screenObject);
}

TourGuideDetailsPresenterDelegate* TourGuideDetailsPresenter::target() const
{
    return screen.get();
}

void TourGuideDetailsPresenter::loadDetailsInBackground()
{
    if (!tourGuide.id || !tourArea.id)
        return;
    screen.feedback().showLoader();
    requestModel<TourGuideModel>(
        TourRoutes::GetTourismExpertDetails(*tourGuide.id, *tourArea.id), this,
        [this](const AnyModel& reply) {
            screen.feedback().dismissLoader();
            // An unreadable reply ends here, with the loader already dismissed and the earlier
            // guide kept.
            const std::optional<TourGuideModel> detailed = reply.as<TourGuideModel>();
            if (!detailed)
                return;
            // Replaced before the screen is told, so the rows it shows match the list that reserve
            // indexes.
            tourGuide = *detailed;
            if (TourGuideDetailsPresenterDelegate* d = target())
                d->placesLoaded(tourGuide.tourismRoutes.value_or(QList<TourismRouteModel>()));
        },
        [this](const CustomAPIError& error) {
            TourGuideDetailsPresenterDelegate* d = target();
            if (!d)
                return;
            screen.feedback().dismissLoader();
            d->showApiError(error);
        });
}

void TourGuideDetailsPresenter::reserve(const QList<int>& selectedRows)
{
    // Shared ownership lets the pickup step keep the request after this method returns.
    auto request = std::make_shared<TourTripRequest>();
    // The booking names the guide by his user account, not his profile id.
    request->tourismExpertId = tourGuide.userId;
    const QList<TourismRouteModel> places
        = tourGuide.tourismRoutes.value_or(QList<TourismRouteModel>());
    for (int row : selectedRows) {
        // Rows outside the list are skipped and a repeated row is added twice. With three places,
        // rows 2, 0, 5 give the third place, then the first.
        if (row >= 0 && row < places.size())
            request->tours.append(places.at(row));
    }
    // The pickup step opens even when no place was selected.
    if (TourGuideDetailsPresenterDelegate* d = target())
        d->openPickup(request);
}
