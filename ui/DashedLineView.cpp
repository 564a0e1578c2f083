/*
 * Computes one line from the widget's rectangle in work the constructor hands to Dispatch::main,
 * then strokes it with dashes at each paint.
 */
#include "ui/DashedLineView.h"

#include "platform/Dispatch.h"
#include "ui/DashPattern.h"

#include <QPainter>

DashedLineView::DashedLineView(const QRect& frame, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(frame);
    Dispatch::main(
        [this] {
            const QRectF bounds = rect();
            // QRectF's bottom is top plus height, so a 300 by 1 frame gives a line from (0, 0) to
            // (300, 1).
            segment = QLineF(0, bounds.top(), bounds.width(), bounds.bottom());
            update();
        },
        this);
}

void DashedLineView::paintEvent(QPaintEvent*)
{
    if (!segment || segment->length() == 0)
        return;
    QPainter painter(this);
    QPen pen(QColor(0, 0, 0, 26), lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(DashPattern::inPenWidths(dashLength, gapLength, lineWidth));
    painter.setPen(pen);
    painter.drawLine(*segment);
}
