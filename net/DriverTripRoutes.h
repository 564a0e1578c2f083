/*
 * Offers one static function per trip request, each returning a finished object by value. The
 * function fixes the case, since the constructor is private, and kind() reads it back.
 */
#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// The captain's trip lists, reservations on his trips, publishing a trip,
// arrival at the pickup point and adding a passenger.
class DriverTripRoutes final : public RouteCase {
public:
    // The numbers follow from the order here and index the table in the .cpp, so both lists have
    // to change together.
    enum class Case {
        getDriverCurrentTrip,
        getDriverPreviousTrip,
        AcceptOrRejectReservation,
        getReservationsBYTripID,
        AddTrip,
        ArrivedToPickUpPoint,
        AddReservationForNewUser
    };

    static DriverTripRoutes getDriverCurrentTrip(qint64 page);
    static DriverTripRoutes getDriverPreviousTrip(qint64 page);
    static DriverTripRoutes AcceptOrRejectReservation(qint64 reservationId, bool isAccept);
    static DriverTripRoutes getReservationsBYTripID(qint64 tripId);
    static DriverTripRoutes AddTrip(const Parameters& params);
    static DriverTripRoutes ArrivedToPickUpPoint(qint64 tripId, double lat, double lng);
    static DriverTripRoutes AddReservationForNewUser(const Parameters& params);

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    DriverTripRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
