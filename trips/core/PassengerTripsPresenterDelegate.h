#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "app/core/Emptyable.h"

#include <QtGlobal>

// The trip list screen as its presenter sees it: told when its list is empty (and
// why) or has rows, and of failed requests. The loader and the error banner come
// through the screen's LoaderErrorDelegate.
class PassengerTripsPresenterDelegate : public CustomApiErrorDelegate, public Emptyable {
public:
    // Opens a chosen trip's details from the list's navigation; a prebooked trip opens
    // the prebooking details.
    virtual void openTripDetails(qint64 tripId, bool prebooked) = 0;
};
