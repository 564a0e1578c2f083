#pragma once

#include "ui/MeasureType.h"

#include <QString>

// One row of a bill: a title key, the value already written as text, and its unit.
struct PriceModel {
    const QString title;
    const QString value;
    MeasureType measure = MeasureType::noMeasure;
};
