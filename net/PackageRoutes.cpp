/*
 * Builds the parcel-sending route from a one-row table indexed by the enumerator, with the bearer
 * header among its headers.
 */
#include "net/PackageRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "AddRequestsToSendPackage", nullptr, GET },
};
} // namespace

PackageRoutes::PackageRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList PackageRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ contentType, requestKey, authorization });
}

PackageRoutes PackageRoutes::AddRequestsToSendPackage()
{
    // Passes a present but empty dictionary, where leaving the argument out would give the base an
    // absent one.
    return PackageRoutes(Case::AddRequestsToSendPackage, Parameters());
}
