#pragma once

#include "cars/core/CarsModel.h"

// Told the car the server returned after a category change, with its list row.
class EditCarCategoryVCDelegate {
public:
    virtual ~EditCarCategoryVCDelegate() = default;
    virtual void carCategoryChanged(const CarsModel& car, int index) = 0;
};
