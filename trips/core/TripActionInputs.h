#pragma once

#include <QtGlobal>
#include <optional>

// The inputs of a trip details screen's action rules, read from the trip record
// and the viewer's own reservation.
struct TripActionInputs {
    std::optional<qint64> tripStatusId;
    std::optional<qint64> tripTypeId;
    qint64 availableSeats = 0;
    bool isRated = false;
    std::optional<qint64> viewerReservationStatusId;
    std::optional<bool> isDriverArrived;
    std::optional<qint64> reservationPassengerId;
    std::optional<qint64> captainId;
    std::optional<bool> isPassengerAddCompliant;
};
