#pragma once

#include "app/PendingScreen.h"
#include "maps/ChooseLocationPopupDelegate.h"

// The passenger's route-request map for carpool search, prebooking and trip alerts.
class requestCarpoolingOrPrebookingTripVC : public PendingScreen,
                                            public ChooseLocationPopupDelegate {
    Q_OBJECT
public:
    requestCarpoolingOrPrebookingTripVC(const QString& titleKey, const QColor& statusColor);
    void didChooseLocation() override { }
};
