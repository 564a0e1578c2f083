#include "ui/MeasureType.h"

#include "ui/Localization.h"

QString format(MeasureType measure, const QString& value)
{
    const QString unit = rawValue(measure);
    return value + u' ' + (unit.isEmpty() ? QString() : L(unit));
}
