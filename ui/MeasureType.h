#pragma once

#include "platform/MeasureType.h"

#include <QString>

// "%@ %@": the value text, a space and the unit's localized text (empty for noMeasure).
QString format(MeasureType measure, const QString& value);
