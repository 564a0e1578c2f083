#pragma once

#include "app/ViewControllerWithTitle.h"
#include "trips/core/TripDetailsCodableModel.h"

// The captain adds a passenger to his carpool trip. For now the screen holds the
// trip and shows its title.
class AddPassengerReservationVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    explicit AddPassengerReservationVC(const TripDetailsCodableModel& trip);

    const TripDetailsCodableModel trip;
};
