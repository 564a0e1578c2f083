#pragma once

#include "app/BaseVC.h"

// An empty screen of the prebooking subsystem; nothing opens it.
class PrebookedTripsVC : public BaseVC {
    Q_OBJECT
public:
    PrebookedTripsVC();
};
