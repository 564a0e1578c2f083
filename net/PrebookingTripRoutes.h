#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// Pricing plans, prebooked trip requests and carpool search, captain offers
// on prebooked requests, trip alerts.
class PrebookingTripRoutes final : public RouteCase {
public:
    enum class Case {
        getPricingPlans,
        getPrebookingTripOrCarboolingTrips,
        addPrebookingTrip,
        getPrebookingTripDetails,
        getCurrentPrebookingTrips,
        getPreviousPrebookingTrips,
        cancelPrebookingTrip,
        acceptPrebookingOffer,
        rejectPrebookingOfferByPassenger,
        getPricingPlansWithEstimateCost,
        GetPrebookingTripsForDriver,
        AddPrebookingOffer,
        PrebookingOfferCostCalculator,
        DeleteMyPrebookingOffer,
        AddWaitingTrip
    };

    static PrebookingTripRoutes getPricingPlans(double lat, double lang);
    static PrebookingTripRoutes getPrebookingTripOrCarboolingTrips(const Parameters& params);
    static PrebookingTripRoutes addPrebookingTrip(const Parameters& params);
    static PrebookingTripRoutes getPrebookingTripDetails(qint64 tripId);
    static PrebookingTripRoutes getCurrentPrebookingTrips(qint64 page);
    static PrebookingTripRoutes getPreviousPrebookingTrips(qint64 page);
    static PrebookingTripRoutes cancelPrebookingTrip(qint64 tripId);
    static PrebookingTripRoutes acceptPrebookingOffer(const Parameters& params);
    static PrebookingTripRoutes rejectPrebookingOfferByPassenger(qint64 prebookingOfferId);
    static PrebookingTripRoutes getPricingPlansWithEstimateCost(const Parameters& params);
    static PrebookingTripRoutes GetPrebookingTripsForDriver(const Parameters& params);
    static PrebookingTripRoutes AddPrebookingOffer(const Parameters& params);
    static PrebookingTripRoutes PrebookingOfferCostCalculator(const Parameters& params);
    static PrebookingTripRoutes DeleteMyPrebookingOffer(qint64 prebookingOfferId);
    static PrebookingTripRoutes AddWaitingTrip(const Parameters& params);

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    PrebookingTripRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
