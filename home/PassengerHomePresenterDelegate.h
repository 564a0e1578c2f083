#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "app/core/Emptyable.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QString>

// The passenger home as its presenter sees it. The loader and the navigation stack
// are the screen's own (a ScreenBase pushed on a navigation controller).
class PassengerHomePresenterDelegate : public CustomApiErrorDelegate, public Emptyable {
public:
    // The stack becomes [its first screen, the live ride map of trip].
    virtual void openLiveRide(const TripDetailsCodableModel& trip) = 0;
    virtual void showSendParcelConfirmation() = 0;
    // An information banner titled "Note" with an already localized text.
    virtual void showNote(const QString& text) = 0;
    virtual void showPostDeliveryNote() = 0;
    virtual void showParcelSentMessage() = 0;
};
