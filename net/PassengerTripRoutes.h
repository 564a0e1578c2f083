#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// Trip search, the passenger's ride lists, cancelling a reservation,
// complaints and reserving seats.
class PassengerTripRoutes final : public RouteCase {
public:
    enum class Case {
        findTrip,
        getPassengerCurrentRides,
        getPassengerPreviousRides,
        CancelReservation,
        AddTripComplaint,
        addReservation
    };

    static PassengerTripRoutes findTrip(const Parameters& params);
    static PassengerTripRoutes getPassengerCurrentRides(qint64 page);
    static PassengerTripRoutes getPassengerPreviousRides(qint64 page);
    static PassengerTripRoutes CancelReservation(qint64 reservationId, qint64 reason);
    static PassengerTripRoutes AddTripComplaint(const Parameters& params);
    static PassengerTripRoutes addReservation(const Parameters& params);

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    PassengerTripRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
