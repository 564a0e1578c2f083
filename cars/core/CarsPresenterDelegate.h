#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "app/core/Emptyable.h"

// The car list as its presenter sees it. Every index is a row of the presenter's
// listItems at the time of the call.
class CarsPresenterDelegate : public CustomApiErrorDelegate, public Emptyable {
public:
    // The car at index has already left listItems.
    virtual void carDeleted(int index) = 0;
    // The car at index became the default; its row shows it and the banner follows.
    virtual void defaultCarChanged(int index) = 0;
    // The row at index is configured again from its car.
    virtual void reloadCar(int index) = 0;
};
