#include "net/UberRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "CancelMyOfferTripForPassenger", "CancelMyOfferTrip", GET },
    { "AddOfferTrip", nullptr, POST },
    { "AcceptOfferTrip", nullptr, GET },
    { "CancelMyOfferTripForDriver", "CancelOfferTrip", GET },
    { "CancelReservationForPassenger", "CancelReservation", GET },
    { "RejectOfferTrip", nullptr, GET },
    { "GetMyOfferTrip", nullptr, GET },
};
} // namespace

UberRoutes::UberRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList UberRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ requestKey, authorization, contentType });
}

UberRoutes UberRoutes::CancelMyOfferTripForPassenger(qint64 offerTripId)
{
    return UberRoutes(Case::CancelMyOfferTripForPassenger,
        Parameters { { QStringLiteral("OfferTripId"), offerTripId } });
}

UberRoutes UberRoutes::AddOfferTrip(const Parameters& params)
{
    return UberRoutes(Case::AddOfferTrip, params);
}

UberRoutes UberRoutes::AcceptOfferTrip(qint64 offerTripId, qint64 carId)
{
    return UberRoutes(Case::AcceptOfferTrip,
        Parameters {
            { QStringLiteral("OfferTripId"), offerTripId }, { QStringLiteral("CarId"), carId } });
}

UberRoutes UberRoutes::CancelMyOfferTripForDriver(qint64 offerTripId)
{
    return UberRoutes(Case::CancelMyOfferTripForDriver,
        Parameters { { QStringLiteral("OfferTripId"), offerTripId } });
}

UberRoutes UberRoutes::CancelReservationForPassenger(qint64 reservationId, qint64 reasonId)
{
    return UberRoutes(Case::CancelReservationForPassenger,
        Parameters { { QStringLiteral("reservationID"), reservationId },
            { QStringLiteral("CancelReasonId"), reasonId } });
}

UberRoutes UberRoutes::RejectOfferTrip(qint64 offerTripId)
{
    return UberRoutes(
        Case::RejectOfferTrip, Parameters { { QStringLiteral("OfferTripId"), offerTripId } });
}

UberRoutes UberRoutes::GetMyOfferTrip()
{
    return UberRoutes(Case::GetMyOfferTrip);
}
