#include "net/PassengerTripRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "findTrip", nullptr, POST },
    { "getPassengerCurrentRides", nullptr, GET },
    { "getPassengerPreviousRides", nullptr, GET },
    { "CancelReservation", nullptr, GET },
    { "AddTripComplaint", nullptr, POST },
    { "addReservation", nullptr, POST },
};
} // namespace

PassengerTripRoutes::PassengerTripRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList PassengerTripRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ requestKey, authorization, contentType });
}

PassengerTripRoutes PassengerTripRoutes::findTrip(const Parameters& params)
{
    return PassengerTripRoutes(Case::findTrip, params);
}

PassengerTripRoutes PassengerTripRoutes::getPassengerCurrentRides(qint64 page)
{
    return PassengerTripRoutes(
        Case::getPassengerCurrentRides, Parameters { { QStringLiteral("Page"), page } });
}

PassengerTripRoutes PassengerTripRoutes::getPassengerPreviousRides(qint64 page)
{
    return PassengerTripRoutes(
        Case::getPassengerPreviousRides, Parameters { { QStringLiteral("Page"), page } });
}

PassengerTripRoutes PassengerTripRoutes::CancelReservation(qint64 reservationId, qint64 reason)
{
    return PassengerTripRoutes(Case::CancelReservation,
        Parameters { { QStringLiteral("reservationID"), reservationId },
            { QStringLiteral("CancelReasonId"), reason } });
}

PassengerTripRoutes PassengerTripRoutes::AddTripComplaint(const Parameters& params)
{
    return PassengerTripRoutes(Case::AddTripComplaint, params);
}

PassengerTripRoutes PassengerTripRoutes::addReservation(const Parameters& params)
{
    return PassengerTripRoutes(Case::addReservation, params);
}
