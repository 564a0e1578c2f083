#pragma once

#include "app/core/PickerDisplayable.h"
#include "app/core/ProductionCarDateModel.h"

// A production year as a list picker row: its id and the year as written.
class ProductionCarDatePickerItem : public PickerDisplayable {
public:
    explicit ProductionCarDatePickerItem(ProductionCarDateModel year)
        : year(std::move(year))
    {
    }

    ProductionCarDateModel year;

    std::optional<qint64> id() const override { return year.id; }
    QString name() const override { return year.pickerName(); }
};
