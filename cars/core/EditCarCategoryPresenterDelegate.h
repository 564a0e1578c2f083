#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "app/core/Emptyable.h"
#include "cars/core/CarsModel.h"

// The category grid as its presenter sees it.
class EditCarCategoryPresenterDelegate : public CustomApiErrorDelegate, public Emptyable {
public:
    // The categories changed; the grid shows them again.
    virtual void reloadCategories() = 0;
    // The server took the new category; the grid passes the changed car on to its list.
    virtual void carCategoryChanged(const CarsModel& car) = 0;
};
