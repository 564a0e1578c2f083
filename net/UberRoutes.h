#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// The instant trip offer: posting, polling, accepting, rejecting, cancelling.
class UberRoutes final : public RouteCase {
public:
    enum class Case {
        CancelMyOfferTripForPassenger,
        AddOfferTrip,
        AcceptOfferTrip,
        CancelMyOfferTripForDriver,
        CancelReservationForPassenger,
        RejectOfferTrip,
        GetMyOfferTrip
    };

    static UberRoutes CancelMyOfferTripForPassenger(qint64 offerTripId);
    static UberRoutes AddOfferTrip(const Parameters& params);
    static UberRoutes AcceptOfferTrip(qint64 offerTripId, qint64 carId);
    static UberRoutes CancelMyOfferTripForDriver(qint64 offerTripId);
    static UberRoutes CancelReservationForPassenger(qint64 reservationId, qint64 reasonId);
    static UberRoutes RejectOfferTrip(qint64 offerTripId);
    static UberRoutes GetMyOfferTrip();

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    UberRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
