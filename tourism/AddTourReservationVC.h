#pragma once

#include "app/BaseVC.h"
#include "maps/core/ChooseLocationPopupDelegate.h"

// The tour pickup step.
class AddTourReservationVC : public BaseVC, public ChooseLocationPopupDelegate {
    Q_OBJECT
public:
    AddTourReservationVC();
    void didChooseLocation(const Location&, LocationType, const QString&) override { }
    void didTapChooseFromMap(LocationType) override { }
};
