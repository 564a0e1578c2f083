/*
 * Lays a child widget that ignores the mouse over a view and strokes a dashed rounded outline on
 * it. The constructor is private, so addDashedBorder is the way in; the view becomes the parent
 * and owns the layer.
 */
#include "ui/DashedBorderLayer.h"

#include "ui/DashPattern.h"

#include <QPainter>
#include <QPainterPath>

DashedBorderLayer* DashedBorderLayer::addDashedBorder(
    QWidget* view, const QColor& colour, qreal cornerRadius)
{
    if (!view)
        return nullptr;
    auto* layer = new DashedBorderLayer(view, colour, cornerRadius);
    // A child made after its parent was shown stays hidden until show is called.
    layer->show();
    return layer;
}

DashedBorderLayer::DashedBorderLayer(QWidget* view, const QColor& colour, qreal cornerRadius)
    : QWidget(view)
    , colour(colour)
    , radius(cornerRadius)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(view->rect());
}

void DashedBorderLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, 1);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setDashPattern(DashPattern::inPenWidths(10, 10, 1));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
