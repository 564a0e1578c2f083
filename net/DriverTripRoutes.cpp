/*
 * Turns each trip or reservation action into a request description. The functions that take single
 * values build the parameter map and its keys themselves, while AddTrip and
 * AddReservationForNewUser pass on the caller's map as it is. All go through one constructor,
 * which finds the table row by case, and headers() does not depend on the case.
 */
#include "net/DriverTripRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "getDriverCurrentTrip", nullptr, GET },
    { "getDriverPreviousTrip", nullptr, GET },
    { "AcceptOrRejectReservation", nullptr, GET },
    { "getReservationsBYTripID", nullptr, GET },
    { "AddTrip", nullptr, POST },
    { "ArrivedToPickUpPoint", nullptr, GET },
    { "AddReservationForNewUser", nullptr, POST },
};
} // namespace

// The index comes from the constructor's parameter, not from the member of the same name, which is
// set only after the base. ArrivedToPickUpPoint is 5 and takes the sixth row.
DriverTripRoutes::DriverTripRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList DriverTripRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ requestKey, authorization, contentType });
}

DriverTripRoutes DriverTripRoutes::getDriverCurrentTrip(qint64 page)
{
    return DriverTripRoutes(
        Case::getDriverCurrentTrip, Parameters { { QStringLiteral("Page"), page } });
}

DriverTripRoutes DriverTripRoutes::getDriverPreviousTrip(qint64 page)
{
    return DriverTripRoutes(
        Case::getDriverPreviousTrip, Parameters { { QStringLiteral("Page"), page } });
}

DriverTripRoutes DriverTripRoutes::AcceptOrRejectReservation(qint64 reservationId, bool isAccept)
{
    // Both answers use the same request; only isAccept tells them apart.
    return DriverTripRoutes(Case::AcceptOrRejectReservation,
        Parameters { { QStringLiteral("reservationID"), reservationId },
            { QStringLiteral("isAccept"), isAccept } });
}

DriverTripRoutes DriverTripRoutes::getReservationsBYTripID(qint64 tripId)
{
    return DriverTripRoutes(
        Case::getReservationsBYTripID, Parameters { { QStringLiteral("tripId"), tripId } });
}

DriverTripRoutes DriverTripRoutes::AddTrip(const Parameters& params)
{
    return DriverTripRoutes(Case::AddTrip, params);
}

DriverTripRoutes DriverTripRoutes::ArrivedToPickUpPoint(qint64 tripId, double lat, double lng)
{
    // Latitude comes before longitude; both are plain doubles, so swapped arguments would still
    // compile.
    return DriverTripRoutes(Case::ArrivedToPickUpPoint,
        Parameters { { QStringLiteral("TripId"), tripId },
            { QStringLiteral("ArrivedLatitude"), lat },
            { QStringLiteral("ArrivedLongitude"), lng } });
}

DriverTripRoutes DriverTripRoutes::AddReservationForNewUser(const Parameters& params)
{
    return DriverTripRoutes(Case::AddReservationForNewUser, params);
}
