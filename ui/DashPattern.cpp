#include "ui/DashPattern.h"

QList<qreal> DashPattern::inPenWidths(qreal dash, qreal gap, qreal penWidth)
{
    const qreal unit = penWidth > 0 ? penWidth : 1;
    // Qt refuses a zero entry; a hair keeps the pattern's shape.
    return { std::max<qreal>(dash / unit, 0.001), std::max<qreal>(gap / unit, 0.001) };
}
