#include "net/AddressEndPoints.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "addOrUpdateUserAddress", nullptr, POST },
    { "deleteUserAddress", nullptr, GET },
    { "getUserAddresses", nullptr, GET },
};
} // namespace

AddressEndPoints::AddressEndPoints(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList AddressEndPoints::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ contentType, authorization, requestKey });
}

AddressEndPoints AddressEndPoints::addOrUpdateUserAddress(const Parameters& params)
{
    return AddressEndPoints(Case::addOrUpdateUserAddress, params);
}

AddressEndPoints AddressEndPoints::deleteUserAddress(qint64 addressId)
{
    return AddressEndPoints(
        Case::deleteUserAddress, Parameters { { QStringLiteral("Id"), addressId } });
}

AddressEndPoints AddressEndPoints::getUserAddresses()
{
    return AddressEndPoints(Case::getUserAddresses);
}
