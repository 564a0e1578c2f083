#include "net/PrebookingTripRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "getPricingPlans", nullptr, GET },
    { "getPrebookingTripOrCarboolingTrips", "GetPrebookingTripOrCarboolingTrips", POST },
    { "addPrebookingTrip", "AddPrebookingTrip", POST },
    { "getPrebookingTripDetails", "GetPrebookingTripDetails", GET },
    { "getCurrentPrebookingTrips", "GetCurrentPrebookingTrips", GET },
    { "getPreviousPrebookingTrips", "GetPreviousPrebookingTrips", GET },
    { "cancelPrebookingTrip", nullptr, GET },
    { "acceptPrebookingOffer", "AcceptPrebookingOffer", GET },
    { "rejectPrebookingOfferByPassenger", "RejectPrebookingOfferByPassenger", GET },
    { "getPricingPlansWithEstimateCost", "GetPricingPlansWithEstimateCost", POST },
    { "GetPrebookingTripsForDriver", nullptr, POST },
    { "AddPrebookingOffer", nullptr, POST },
    { "PrebookingOfferCostCalculator", nullptr, POST },
    { "DeleteMyPrebookingOffer", nullptr, GET },
    { "AddWaitingTrip", nullptr, POST },
};
} // namespace

PrebookingTripRoutes::PrebookingTripRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList PrebookingTripRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ requestKey, authorization, contentType });
}

PrebookingTripRoutes PrebookingTripRoutes::getPricingPlans(double lat, double lang)
{
    return PrebookingTripRoutes(Case::getPricingPlans,
        Parameters { { QStringLiteral("CurrentLatitude"), lat },
            { QStringLiteral("CurrentLongitude"), lang } });
}

PrebookingTripRoutes PrebookingTripRoutes::getPrebookingTripOrCarboolingTrips(
    const Parameters& params)
{
    return PrebookingTripRoutes(Case::getPrebookingTripOrCarboolingTrips, params);
}

PrebookingTripRoutes PrebookingTripRoutes::addPrebookingTrip(const Parameters& params)
{
    return PrebookingTripRoutes(Case::addPrebookingTrip, params);
}

PrebookingTripRoutes PrebookingTripRoutes::getPrebookingTripDetails(qint64 tripId)
{
    return PrebookingTripRoutes(Case::getPrebookingTripDetails,
        Parameters { { QStringLiteral("PrebookingTripId"), tripId } });
}

PrebookingTripRoutes PrebookingTripRoutes::getCurrentPrebookingTrips(qint64 page)
{
    return PrebookingTripRoutes(
        Case::getCurrentPrebookingTrips, Parameters { { QStringLiteral("Page"), page } });
}

PrebookingTripRoutes PrebookingTripRoutes::getPreviousPrebookingTrips(qint64 page)
{
    return PrebookingTripRoutes(
        Case::getPreviousPrebookingTrips, Parameters { { QStringLiteral("Page"), page } });
}

PrebookingTripRoutes PrebookingTripRoutes::cancelPrebookingTrip(qint64 tripId)
{
    return PrebookingTripRoutes(
        Case::cancelPrebookingTrip, Parameters { { QStringLiteral("PrebookingTripId"), tripId } });
}

PrebookingTripRoutes PrebookingTripRoutes::acceptPrebookingOffer(const Parameters& params)
{
    return PrebookingTripRoutes(Case::acceptPrebookingOffer, params);
}

PrebookingTripRoutes PrebookingTripRoutes::rejectPrebookingOfferByPassenger(
    qint64 prebookingOfferId)
{
    return PrebookingTripRoutes(Case::rejectPrebookingOfferByPassenger,
        Parameters { { QStringLiteral("PrebookingOfferId"), prebookingOfferId } });
}

PrebookingTripRoutes PrebookingTripRoutes::getPricingPlansWithEstimateCost(const Parameters& params)
{
    return PrebookingTripRoutes(Case::getPricingPlansWithEstimateCost, params);
}

PrebookingTripRoutes PrebookingTripRoutes::GetPrebookingTripsForDriver(const Parameters& params)
{
    return PrebookingTripRoutes(Case::GetPrebookingTripsForDriver, params);
}

PrebookingTripRoutes PrebookingTripRoutes::AddPrebookingOffer(const Parameters& params)
{
    return PrebookingTripRoutes(Case::AddPrebookingOffer, params);
}

PrebookingTripRoutes PrebookingTripRoutes::PrebookingOfferCostCalculator(const Parameters& params)
{
    return PrebookingTripRoutes(Case::PrebookingOfferCostCalculator, params);
}

PrebookingTripRoutes PrebookingTripRoutes::DeleteMyPrebookingOffer(qint64 prebookingOfferId)
{
    return PrebookingTripRoutes(Case::DeleteMyPrebookingOffer,
        Parameters { { QStringLiteral("PrebookingOfferId"), prebookingOfferId } });
}

PrebookingTripRoutes PrebookingTripRoutes::AddWaitingTrip(const Parameters& params)
{
    return PrebookingTripRoutes(Case::AddWaitingTrip, params);
}
