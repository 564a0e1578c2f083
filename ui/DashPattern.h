#pragma once

#include <QList>
#include <QtGlobal>

// Dash lengths in points as Qt wants them: in units of the pen's width.
class DashPattern {
public:
    static QList<qreal> inPenWidths(qreal dash, qreal gap, qreal penWidth);
};
