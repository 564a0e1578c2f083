#include "net/TripRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "getDriverTripDetails", nullptr, GET },
    { "getTripDetailsForPassenger", nullptr, GET },
    { "calculateTripCost", "TripCostCalculator", POST },
    { "rateADriver", "RateADriver", POST },
    { "rateAPassenger", "RateAPassenger", POST },
    { "updateTripStatus", nullptr, GET },
    { "getCurrentLocationForDriver", "GetCurrentLocationForDriver", GET },
    { "addRequestTaxInvoiceForPassenger", "AddRequestTaxInvoiceForPassenger", POST },
    { "CheckTavroCoupon", nullptr, GET },
    { "getCurrentStartedTripForPassenger", nullptr, GET },
    { "getCurrentStartedTripForDriver", nullptr, GET },
};
} // namespace

TripRoutes::TripRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList TripRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ requestKey, authorization, contentType });
}

TripRoutes TripRoutes::getDriverTripDetails(qint64 tripId)
{
    return TripRoutes(
        Case::getDriverTripDetails, Parameters { { QStringLiteral("tripId"), tripId } });
}

TripRoutes TripRoutes::getTripDetailsForPassenger(qint64 tripId)
{
    return TripRoutes(
        Case::getTripDetailsForPassenger, Parameters { { QStringLiteral("tripId"), tripId } });
}

TripRoutes TripRoutes::calculateTripCost(const Parameters& params)
{
    return TripRoutes(Case::calculateTripCost, params);
}

TripRoutes TripRoutes::rateADriver(const Parameters& params)
{
    return TripRoutes(Case::rateADriver, params);
}

TripRoutes TripRoutes::rateAPassenger(const Parameters& params)
{
    return TripRoutes(Case::rateAPassenger, params);
}

TripRoutes TripRoutes::updateTripStatus(
    qint64 tripId, qint64 statusId, std::optional<double> lat, std::optional<double> lng)
{
    Parameters p { { QStringLiteral("tripId"), tripId }, { QStringLiteral("statusId"), statusId } };
    // A position goes out only whole.
    if (lat && lng) {
        p.insert(QStringLiteral("latitude"), *lat);
        p.insert(QStringLiteral("longitude"), *lng);
    }
    return TripRoutes(Case::updateTripStatus, p);
}

TripRoutes TripRoutes::getCurrentLocationForDriver(qint64 tripId, qint64 driverId)
{
    return TripRoutes(Case::getCurrentLocationForDriver,
        Parameters {
            { QStringLiteral("TripId"), tripId }, { QStringLiteral("DriverId"), driverId } });
}

TripRoutes TripRoutes::addRequestTaxInvoiceForPassenger(qint64 tripId)
{
    return TripRoutes(Case::addRequestTaxInvoiceForPassenger,
        Parameters { { QStringLiteral("TripId"), tripId } });
}

TripRoutes TripRoutes::CheckTavroCoupon(const QString& coupon)
{
    return TripRoutes(Case::CheckTavroCoupon, Parameters { { QStringLiteral("Coupon"), coupon } });
}

TripRoutes TripRoutes::getCurrentStartedTripForPassenger()
{
    return TripRoutes(Case::getCurrentStartedTripForPassenger);
}

TripRoutes TripRoutes::getCurrentStartedTripForDriver()
{
    return TripRoutes(Case::getCurrentStartedTripForDriver);
}
