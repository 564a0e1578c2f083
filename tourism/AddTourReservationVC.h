#pragma once

#include "app/PendingScreen.h"
#include "maps/ChooseLocationPopupDelegate.h"

// The tour pickup step.
class AddTourReservationVC : public PendingScreen, public ChooseLocationPopupDelegate {
    Q_OBJECT
public:
    AddTourReservationVC();
    void didChooseLocation() override { }
};
