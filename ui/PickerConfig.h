#pragma once

#include "app/core/AnyPickerItem.h"
#include "ui/PickerType.h"

#include <QList>

struct PickerConfig {
    QList<AnyPickerItem> items; // the rows, in display order
    QList<AnyPickerItem> selectedItems; // chosen before opening; need not be among items
    PickerSelectionMode selectionMode = PickerSelectionMode::single;
    PickerType type = PickerType::city;
};
