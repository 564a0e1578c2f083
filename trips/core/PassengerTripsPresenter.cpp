/*
 * Loads a paged list of trips of one kind, chosen by tripType, and answers the screen's questions
 * about its rows. getTrips picks the route and the list for the kind, send stores a reply and
 * moves the page on, and willDisplayRow asks for the next page when the last row of a full page
 * shows. isLoadMore lets one request run at a time. A refresh that comes meanwhile waits in
 * refreshPending, and finishRequest then drops the running reply and starts again from page 0.
 */
#include "trips/core/PassengerTripsPresenter.h"

#include "app/core/LoaderErrorDelegate.h"
#include "net/DriverTripRoutes.h"
#include "net/PassengerTripRoutes.h"
#include "net/PrebookingTripRoutes.h"
#include "net/ReplyHandling.h"
#include "net/TourRoutes.h"
#include "trips/core/PassengerTripsPresenterDelegate.h"

PassengerTripsPresenter::PassengerTripsPresenter(
    bool isCurrent, TripTypesApis tripType, QObject* parent)
    : QObject(parent)
    , isCurrent(isCurrent)
    , tripType(std::move(tripType))
{
}

PassengerTripsPresenterDelegate* PassengerTripsPresenter::screen() const
{
    return delegate.get();
}

void PassengerTripsPresenter::getTrips()
{
    if (isLoadMore)
        return;
    isLoadMore = true;
    delegate.feedback().showLoader();
    // The two search kinds carry the page in their own dictionary: it follows the
    // counter, so page 1 comes after page 0 rather than page 0 again.
    Parameters params = tripType.parameters();
    params.insert(QStringLiteral("Page"), qint64(page));
    // Each kind fills one of three lists. rowCount and tripIdAt must pick the same list for it, or
    // the screen would count and open rows of a list that is not being filled.
    switch (tripType.value()) {
    case TripTypesApis::findCarpoolingTrips:
        send(PassengerTripRoutes::findTrip(params), carpoolingTrips);
        break;
    case TripTypesApis::getPrebookingTripsForDriver:
        send(PrebookingTripRoutes::GetPrebookingTripsForDriver(params), prepookingAndTourismTrips);
        break;
    case TripTypesApis::getPrebookingTripsForPassenger:
        send(isCurrent ? PrebookingTripRoutes::getCurrentPrebookingTrips(page)
                       : PrebookingTripRoutes::getPreviousPrebookingTrips(page),
            prepookingAndTourismTrips);
        break;
    case TripTypesApis::getTourismTripsForDriver:
        send(
            TourRoutes::getTourismReservationForDriver(page, isCurrent), prepookingAndTourismTrips);
        break;
    case TripTypesApis::getTripsForDriver:
        send(isCurrent ? DriverTripRoutes::getDriverCurrentTrip(page)
                       : DriverTripRoutes::getDriverPreviousTrip(page),
            prepookingAndTourismTrips);
        break;
    case TripTypesApis::getTripsForPassenger:
        send(isCurrent ? PassengerTripRoutes::getPassengerCurrentRides(page)
                       : PassengerTripRoutes::getPassengerPreviousRides(page),
            trips);
        break;
    }
}

// Both reply handlers call this first. False means a new request has already been started, so the
// caller must leave the list, page and pageSize alone.
bool PassengerTripsPresenter::finishRequest()
{
    // Cleared before the getTrips call below, which would otherwise return at once and leave the
    // refresh unsent.
    isLoadMore = false;
    delegate.feedback().dismissLoader();
    if (!refreshPending)
        return true;
    refreshPending = false;
    page = 0;
    pageSize = 0;
    getTrips();
    return false;
}

// Both handlers keep a reference to list until the reply comes, so it must be a member of this
// presenter and not a local.
template <typename Row>
void PassengerTripsPresenter::send(const URLRequestBuilder& route, QList<Row>& list)
{
    requestModel<QList<Row>>(
        route, this,
        [this, &list](const AnyModel& model) {
            if (!finishRequest())
                return;
            const std::optional<QList<Row>> rows = model.as<QList<Row>>();
            if (!rows)
                return;
            // Page 0 replaces the rows, so during a refresh the old ones stay until the new ones
            // are here.
            if (page == 0)
                list = *rows;
            else
                list.append(*rows);
            ++page;
            // Grows by a full page even when fewer rows came, which is what ends the paging: with
            // pages of 10, a second page of 4 rows gives pageSize 20 while the last row is 13, so
            // willDisplayRow never sees row 19.
            pageSize += pageLength;
            if (PassengerTripsPresenterDelegate* view = screen()) {
                view->updateEmptyState(list.isEmpty()
                        ? std::optional<CustomAPIError>(tripType.emptyListError(isCurrent))
                        : std::nullopt);
            }
        },
        [this, &list](const CustomAPIError& error) {
            if (!finishRequest())
                return;
            // With nothing to show, the list shows the failure itself; rows already shown
            // stay, under the error banner.
            if (list.isEmpty()) {
                if (PassengerTripsPresenterDelegate* view = screen())
                    view->showApiError(error);
                return;
            }
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

void PassengerTripsPresenter::refresh()
{
    // With pageSize at 0 no row equals pageSize - 1, so scrolling through the old rows asks for
    // nothing.
    page = 0;
    pageSize = 0;
    if (isLoadMore) {
        refreshPending = true;
        return;
    }
    getTrips();
}

void PassengerTripsPresenter::willDisplayRow(int row)
{
    if (!isLoadMore && row == pageSize - 1)
        getTrips();
}

int PassengerTripsPresenter::rowCount() const
{
    switch (tripType.value()) {
    case TripTypesApis::findCarpoolingTrips:
        return int(carpoolingTrips.size());
    case TripTypesApis::getTripsForPassenger:
        return int(trips.size());
    default:
        return int(prepookingAndTourismTrips.size());
    }
}

std::optional<qint64> PassengerTripsPresenter::tripIdAt(int row) const
{
    // QList::at needs an index in range, and a row chosen before a refresh shortened the list may
    // lie past its end.
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    switch (tripType.value()) {
    case TripTypesApis::findCarpoolingTrips:
        return carpoolingTrips.at(row).id;
    case TripTypesApis::getTripsForPassenger:
        return trips.at(row).tripId;
    default:
        return prepookingAndTourismTrips.at(row).tripId;
    }
}

void PassengerTripsPresenter::didSelectTrip(int row)
{
    const std::optional<qint64> tripId = tripIdAt(row);
    PassengerTripsPresenterDelegate* view = delegate.get();
    if (!tripId || !view)
        return;
    const bool prebooked = tripType.value() == TripTypesApis::getPrebookingTripsForDriver
        || tripType.value() == TripTypesApis::getPrebookingTripsForPassenger;
    view->openTripDetails(*tripId, prebooked);
}
