#pragma once

#include "app/core/PickerDisplayable.h"
#include "cars/core/CarsModel.h"

// A captain's car as a list picker row: its id and its model's name by layout.
class CarPickerItem : public PickerDisplayable {
public:
    explicit CarPickerItem(CarsModel car)
        : car(std::move(car))
    {
    }

    CarsModel car;

    std::optional<qint64> id() const override { return car.pickerId(); }
    QString name() const override { return car.pickerName(); }
};
