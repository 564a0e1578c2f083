#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "app/core/Emptyable.h"
#include "home/core/ServiceType.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QString>

// The passenger home as its presenter sees it; what it opens, it opens from its own
// navigation stack.
class PassengerHomePresenterDelegate : public CustomApiErrorDelegate, public Emptyable {
public:
    // The stack becomes [its first screen, the live ride map of trip].
    virtual void openLiveRide(const TripDetailsCodableModel& trip) = 0;
    // The ride request reopened for the passenger's pending offer (trip).
    virtual void openRideRequest(const TripDetailsCodableModel& trip) = 0;
    // The screen a service tile opens.
    virtual void openService(ServiceType type) = 0;
    // The parcel service's contact (a WhatsApp number or a link) after a request.
    virtual void openParcelContact(const QString& contact) = 0;
    virtual void showSendParcelConfirmation() = 0;
    // An information banner titled "Note" with an already localized text.
    virtual void showNote(const QString& text) = 0;
    virtual void showPostDeliveryNote() = 0;
    virtual void showParcelSentMessage() = 0;
};
