#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "app/core/Emptyable.h"

// The trip list screen as its presenter sees it: told when its list is empty (and
// why) or has rows, and of failed requests. The loader and the error banner come
// through the screen's LoaderErrorDelegate.
class PassengerTripsPresenterDelegate : public CustomApiErrorDelegate, public Emptyable { };
