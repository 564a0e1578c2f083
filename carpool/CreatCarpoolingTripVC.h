#pragma once

#include "app/ViewControllerWithTitle.h"
#include "maps/core/ChooseLocationPopupDelegate.h"

// The captain's carpool trip form.
class CreatCarpoolingTripVC : public ViewControllerWithTitle, public ChooseLocationPopupDelegate {
    Q_OBJECT
public:
    CreatCarpoolingTripVC();
    void didChooseLocation(const Location&, LocationType, const QString&) override { }
    void didTapChooseFromMap(LocationType) override { }
};
