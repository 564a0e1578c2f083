/*
 * Posts a trip offer, stores the trip the server returns and asks the screen to open the driver
 * search. Both requests show the loader first, and their success and error handlers take it down
 * again. Failures share one path, which leaves the stored trip as it was.
 */
#include "rides/core/RequestUberTripPresenter.h"

#include "app/core/AnalyticsManager.h"
#include "net/ReplyHandling.h"
#include "net/UberRoutes.h"

RequestUberTripPresenter::RequestUberTripPresenter(
    QObject* screen, std::optional<TripDetailsCodableModel> trip, QObject* parent)
    : QObject(parent)
    , trip(std::move(trip))
    , delegate(screen)
{
}

RequestUberTripPresenterDelegate* RequestUberTripPresenter::screen() const
{
    return delegate.get();
}

// Takes the loader down before the banner appears, so callers must not dismiss it themselves.
void RequestUberTripPresenter::fail(const CustomAPIError& error)
{
    delegate.feedback().dismissLoader();
    delegate.feedback().showErrorWithMessage(error.message());
}

void RequestUberTripPresenter::requestTrip(const Parameters& parameters)
{
    delegate.feedback().showLoader();
    requestModel<TripDetailsCodableModel>(
        UberRoutes::AddOfferTrip(parameters), this,
        [this](const AnyModel& reply) {
            const std::optional<TripDetailsCodableModel> posted
                = reply.as<TripDetailsCodableModel>();
            if (!posted) {
                // Without the trip there is no offer to search for or to cancel: opening
                // the search would show a wait the passenger cannot end.
                fail(CustomAPIError::internalServerError);
                return;
            }
            // Stored before the popup opens, so the screen finds the new trip here when
            // presentSearchDriverPopup runs.
            trip = posted;
            delegate.feedback().dismissLoader();
            // Tracked even if the screen is gone by now, since the offer exists on the server
            // either way.
            AnalyticsManager::track(AnalyticsEvent::rideBooked, trip->analyticsProperties(false));
            if (RequestUberTripPresenterDelegate* d = screen())
                d->presentSearchDriverPopup();
        },
        [this](const CustomAPIError& error) { fail(error); });
}

// Takes the offer's id from the caller and does not touch trip, which still holds the offer
// afterwards.
void RequestUberTripPresenter::cancelOffer(qint64 offerTripId)
{
    delegate.feedback().showLoader();
    requestModel<bool>(
        UberRoutes::CancelMyOfferTripForPassenger(offerTripId), this,
        [this](const AnyModel&) { delegate.feedback().dismissLoader(); },
        [this](const CustomAPIError& error) { fail(error); });
}
