#include "cars/core/PlateText.h"

QString PlateText::leftToRight(const QString& plate)
{
    if (plate.isEmpty())
        return plate;
    // A left-to-right override, closed again after the plate.
    return QChar(0x202D) + plate + QChar(0x202C);
}
