#pragma once

#include "app/BaseVC.h"
#include "maps/core/ChooseLocationPopupDelegate.h"

// The tour pickup step.
class AddTourReservationVC : public BaseVC, public ChooseLocationPopupDelegate {
    Q_OBJECT
public:
    AddTourReservationVC();
    void didChooseLocation() override { }
};
