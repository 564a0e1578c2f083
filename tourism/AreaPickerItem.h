#pragma once

#include "app/core/PickerDisplayable.h"
#include "tourism/core/AreaModel.h"

// A tourism area (or a language of the guide form) as a list picker row: its id and its
// name by the layout read now.
class AreaPickerItem : public PickerDisplayable {
public:
    explicit AreaPickerItem(AreaModel area)
        : area(std::move(area))
    {
    }

    AreaModel area;

    std::optional<qint64> id() const override { return area.id; }
    QString name() const override { return area.displayName(); }
};
