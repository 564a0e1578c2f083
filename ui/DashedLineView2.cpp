/*
 * Strokes a single dashed line whose geometry is worked out anew from the current size.
 */
#include "ui/DashedLineView2.h"

#include "ui/DashPattern.h"

#include <QPainter>

DashedLineView2::DashedLineView2(QWidget* parent)
    : QWidget(parent)
{
}

QLineF DashedLineView2::segment() const
{
    if (height() > width())
        return QLineF(width() / 2.0, 0, width() / 2.0, height());
    return QLineF(0, height() / 2.0, width(), height() / 2.0);
}

qreal DashedLineView2::strokeWidth() const
{
    // The shorter side: at 100 by 4 the pen is 4 wide along y = 2 and covers the full height. A
    // square view counts as horizontal.
    return height() > width() ? width() : height();
}

void DashedLineView2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(dashColor, strokeWidth());
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(DashPattern::inPenWidths(perDashLength, spaceBetweenDash, strokeWidth()));
    pen.setDashOffset(0);
    painter.setPen(pen);
    painter.drawLine(segment());
}
