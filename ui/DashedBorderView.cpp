/*
 * Fills a white rounded box and strokes the same path with grey dashes at each paint, so changed
 * measures show at the next repaint.
 */
#include "ui/DashedBorderView.h"

#include "ui/AppColors.h"
#include "ui/DashPattern.h"
#include "ui/ViewStyle.h"

#include <QPainter>
#include <QPainterPath>

DashedBorderView::DashedBorderView(QWidget* parent)
    : QWidget(parent)
{
}

void DashedBorderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a ViewStyle the radius is 0 and the corners are square.
    const ViewStyle* style = ViewStyle::find(this);
    const qreal radius = style ? style->cornerRadius() : 0;
    QPainterPath path;
    // Half the pen lies on either side of the path: with lineWidth 2 the inset is 1, which keeps
    // the border within the widget.
    const qreal half = lineWidth / 2;
    path.addRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
    painter.fillPath(path, Qt::white);
    QPen pen(AppColors::fromHex(QStringLiteral("CECECE")), lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(DashPattern::inPenWidths(dashLength, gapLength, lineWidth));
    painter.strokePath(path, pen);
}
