#pragma once

// The opener of the add-passenger screen (the trip details): a reservation was added.
class AddPassengerReservationDelegate {
public:
    virtual ~AddPassengerReservationDelegate() = default;
    virtual void didAddReservation() = 0;
};
