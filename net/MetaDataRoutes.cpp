/*
 * Builds the routes that fetch server metadata and lookup lists. A factory passes its enumerator
 * to the private constructor, which uses it as an index into the table and hands that row to
 * RouteCase. No factory supplies parameters, so the base receives an absent dictionary, not an
 * empty one.
 */
#include "net/MetaDataRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "getFAQs", nullptr, GET },
    { "getBanks", nullptr, GET },
    { "getTermAndConditions", nullptr, GET },
    { "AboutApplication", nullptr, GET },
    { "getCarMetaData", nullptr, GET },
    { "GetAirportsAndZoones", nullptr, GET },
    { "getTutorials", nullptr, GET },
    { "GetCities", nullptr, GET },
    { "metaData", "MetaData/GetAll", GET },
    { "getCityNames", nullptr, GET },
};
} // namespace

// The enumerator's value is the row number: metaData is 8 and picks the row holding
// "MetaData/GetAll". A new enumerator needs its row at the same position, or later routes take a
// neighbour's entry.
MetaDataRoutes::MetaDataRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

// The authorization name is left out of this list, and that omission is what keeps the bearer
// header off these requests.
HeaderList MetaDataRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ contentType, requestKey });
}

MetaDataRoutes MetaDataRoutes::getFAQs()
{
    return MetaDataRoutes(Case::getFAQs);
}

MetaDataRoutes MetaDataRoutes::getBanks()
{
    return MetaDataRoutes(Case::getBanks);
}

MetaDataRoutes MetaDataRoutes::getTermAndConditions()
{
    return MetaDataRoutes(Case::getTermAndConditions);
}

MetaDataRoutes MetaDataRoutes::AboutApplication()
{
    return MetaDataRoutes(Case::AboutApplication);
}

MetaDataRoutes MetaDataRoutes::getCarMetaData()
{
    return MetaDataRoutes(Case::getCarMetaData);
}

MetaDataRoutes MetaDataRoutes::GetAirportsAndZoones()
{
    return MetaDataRoutes(Case::GetAirportsAndZoones);
}

MetaDataRoutes MetaDataRoutes::getTutorials()
{
    return MetaDataRoutes(Case::getTutorials);
}

MetaDataRoutes MetaDataRoutes::GetCities()
{
    return MetaDataRoutes(Case::GetCities);
}

MetaDataRoutes MetaDataRoutes::metaData()
{
    return MetaDataRoutes(Case::metaData);
}

MetaDataRoutes MetaDataRoutes::getCityNames()
{
    return MetaDataRoutes(Case::getCityNames);
}
