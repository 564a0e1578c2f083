#pragma once

// The status of a passenger's reservation on a trip, by the server's code. Codes
// outside 1 to 6 have no case (see MyUtils::reservationStatus).
enum class ReservationStatus {
    pending = 1,
    accepted = 2,
    rejected = 3,
    canceled = 4,
    finished = 5,
    ratedByPassenger = 6,
};
