/*
 * Builds route values: a static factory picks a Case and its parameters, and the constructor uses
 * the Case as an index into cases to hand RouteCase the matching name and HTTP method. No request
 * is sent here. A new route needs a Case, a table row at the same position and a factory.
 */
#include "net/VextaRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "ReservePlace", nullptr, POST },
    { "EnableAcceptOfferTrips", nullptr, GET },
    { "addCurrentLocation", nullptr, GET },
    { "GetArroundMeOfferTrips", nullptr, GET },
    { "GetReservedPlace", nullptr, GET },
    { "RemoveReservedPlace", nullptr, GET },
    { "checkDriverStartedTrip", nullptr, GET },
};
} // namespace

// The base is built before the field, so the index has to come from the parameter which, not from
// the field of the same name.
VextaRoutes::VextaRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList VextaRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ contentType, requestKey, authorization });
}

VextaRoutes VextaRoutes::ReservePlace(const Parameters& params)
{
    return VextaRoutes(Case::ReservePlace, params);
}

VextaRoutes VextaRoutes::EnableAcceptOfferTrips(bool isAcceptTrips)
{
    return VextaRoutes(Case::EnableAcceptOfferTrips,
        Parameters { { QStringLiteral("AcceptOfferTrips"), isAcceptTrips } });
}

VextaRoutes VextaRoutes::addCurrentLocation(const Parameters& params)
{
    return VextaRoutes(Case::addCurrentLocation, params);
}

VextaRoutes VextaRoutes::GetArroundMeOfferTrips(const Parameters& params)
{
    return VextaRoutes(Case::GetArroundMeOfferTrips, params);
}

VextaRoutes VextaRoutes::GetReservedPlace()
{
    return VextaRoutes(Case::GetReservedPlace);
}

VextaRoutes VextaRoutes::RemoveReservedPlace()
{
    return VextaRoutes(Case::RemoveReservedPlace);
}

VextaRoutes VextaRoutes::checkDriverStartedTrip()
{
    return VextaRoutes(Case::checkDriverStartedTrip);
}
