#include "cars/core/PlateText.h"

QString PlateText::leftToRight(const QString& plate)
{
    if (plate.isEmpty())
        return plate;
    // Isolated from the text around it (which then treats it as one neutral piece), and
    // inside the isolate a left-to-right override.
    return QString(QChar(0x2066)) + QChar(0x202D) + plate + QChar(0x202C) + QChar(0x2069);
}
