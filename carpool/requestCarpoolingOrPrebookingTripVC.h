#pragma once

#include "app/ViewControllerWithTitle.h"
#include "maps/core/ChooseLocationPopupDelegate.h"

// The passenger's route-request map for carpool search, prebooking and trip alerts.
class requestCarpoolingOrPrebookingTripVC : public ViewControllerWithTitle,
                                            public ChooseLocationPopupDelegate {
    Q_OBJECT
public:
    requestCarpoolingOrPrebookingTripVC(const QString& titleKey, const QColor& statusColor);
    void didChooseLocation(const Location&, LocationType, const QString&) override { }
    void didTapChooseFromMap(LocationType) override { }
};
