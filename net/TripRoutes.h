#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// One trip's details, fares, ratings, status changes, the captain's position,
// tax invoices, coupons and the running trip.
class TripRoutes final : public RouteCase {
public:
    enum class Case {
        getDriverTripDetails,
        getTripDetailsForPassenger,
        calculateTripCost,
        rateADriver,
        rateAPassenger,
        updateTripStatus,
        getCurrentLocationForDriver,
        addRequestTaxInvoiceForPassenger,
        CheckTavroCoupon,
        getCurrentStartedTripForPassenger,
        getCurrentStartedTripForDriver
    };

    static TripRoutes getDriverTripDetails(qint64 tripId);
    static TripRoutes getTripDetailsForPassenger(qint64 tripId);
    static TripRoutes calculateTripCost(const Parameters& params);
    static TripRoutes rateADriver(const Parameters& params);
    static TripRoutes rateAPassenger(const Parameters& params);
    static TripRoutes updateTripStatus(
        qint64 tripId, qint64 statusId, std::optional<double> lat, std::optional<double> lng);
    static TripRoutes getCurrentLocationForDriver(qint64 tripId, qint64 driverId);
    static TripRoutes addRequestTaxInvoiceForPassenger(qint64 tripId);
    static TripRoutes CheckTavroCoupon(const QString& coupon);
    static TripRoutes getCurrentStartedTripForPassenger();
    static TripRoutes getCurrentStartedTripForDriver();

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    TripRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
