#pragma once

#include "platform/MeasureType.h"

#include <QString>

// One row of a bill: a title key (localized where the row is shown), the value
// already written as text, and its unit.
struct PriceModel {
    QString title;
    QString value;
    MeasureType measure = MeasureType::noMeasure;

    bool operator==(const PriceModel&) const = default;
};
