#pragma once

#include "trips/core/TripDetailsPresenterDelegate.h"

#include <QString>

class NavigationController;

// The prebooked trip screen as its presenter needs it beyond the trip details link: the
// three confirmations and the navigation stack it pushes on and pops.
class PrebookDetailsPresenterDelegate : public TripDetailsPresenterDelegate {
public:
    // Asks the captain to confirm an offer whose passenger price the message tells.
    virtual void confirmOfferCost(const QString& message) = 0;
    virtual void confirmCancelTrip() = 0;
    virtual void confirmDeleteOffer() = 0;
    virtual NavigationController* prebookingNavigationController() const = 0;
    // The details of the trip the accepted offer made.
    virtual void openTripDetails(qint64 tripId) = 0;
};
