#pragma once

#include "chat/core/ChatPartner.h"
#include "trips/core/PersonModel.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "trips/core/TripDetailsPresenterDelegate.h"

#include <QString>

// What the trip details presenter asks of its screen beyond the base reports: the
// confirmations, the popups and the navigation it cannot do without widgets.
class NewTripDetailsPresenterDelegate : public TripDetailsPresenterDelegate {
public:
    // The captain's and the passenger's cancel confirmations.
    virtual void confirmTripCancellation() = 0;
    virtual void confirmReservationCancellation() = 0;
    // The live ride map in place of the stack above the first screen.
    virtual void openTracking(const TripDetailsCodableModel& trip, bool isCaptain) = 0;
    // The rating popup for the person, with the screen as its delegate.
    virtual void presentRatingPopup(const PersonModel& person) = 0;
    // Helper.callPhone on the screen.
    virtual void callPhone(const QString& number) = 0;
    // Coordinator.openChat with the screen's navigation controller.
    virtual void openChat(const ChatPartner& partner) = 0;
    // Pops the trip details screen, animated.
    virtual void popTripDetails() = 0;
};
