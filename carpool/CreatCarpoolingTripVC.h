#pragma once

#include "app/PendingScreen.h"
#include "maps/ChooseLocationPopupDelegate.h"

// The captain's carpool trip form.
class CreatCarpoolingTripVC : public PendingScreen, public ChooseLocationPopupDelegate {
    Q_OBJECT
public:
    CreatCarpoolingTripVC();
    void didChooseLocation() override { }
};
