/*
 * Turns a pickup point and a tour request into the parameter map for the next booking step. submit
 * reports a missing point, lets parameters() build the map and hands it to the screen. The request
 * is shared, so parameters() sees changes made to it through other holders up to that moment.
 */
#include "tourism/core/AddTourReservationPresenter.h"

#include "app/core/Localization.h"
#include "tourism/core/AddTourReservationPresenterDelegate.h"

#include <QVariantList>

AddTourReservationPresenter::AddTourReservationPresenter(
    QObject* screen, std::shared_ptr<TourTripRequest> request, QObject* parent)
    : QObject(parent)
    , tourGuideRequest(request ? std::move(request) : std::make_shared<TourTripRequest>())
    , screen(screen)
{
}

std::optional<QVariantMap> AddTourReservationPresenter::parameters() const
{
    if (!fromPlaceMark || !tourGuideRequest->tourismExpertId)
        return std::nullopt;
    QVariantList routes;
    // Places without an id are left out: ids 4, none and 9 give the list 4, 9. An empty list is
    // still passed on.
    for (const TourismRouteModel& place : tourGuideRequest->tours) {
        if (place.id)
            routes.append(*place.id);
    }
    return QVariantMap {
        { QStringLiteral("FromLatitude"), fromPlaceMark->coordinate.latitude() },
        { QStringLiteral("FromLongitude"), fromPlaceMark->coordinate.longitude() },
        { QStringLiteral("StartFrom"), fromCaption.value_or(QString()) },
        { QStringLiteral("TourismExpertUserId"), *tourGuideRequest->tourismExpertId },
        { QStringLiteral("SeatCount"), 1 },
        { QStringLiteral("TourismRoutes"), routes },
    };
}

void AddTourReservationPresenter::submit()
{
    // parameters() returns nothing for a missing point as well, but only this earlier test lets
    // the user be told.
    if (!fromPlaceMark) {
        if (screen.get())
            screen.feedback().showErrorWithMessage(L(QStringLiteral("pickup_point")));
        return;
    }
    // Without the guide's account there is nobody to book: nothing opens.
    const std::optional<QVariantMap> built = parameters();
    if (!built)
        return;
    if (AddTourReservationPresenterDelegate* d = screen.get())
        d->openDateTimeSeat(*built);
}
