/*
 * Fills a triangle, writes a slanted caption over it and masks the widget to the same triangle.
 * Both painting and mask take the shape from the current size, so they stay in step.
 */
#include "ui/RibbonView.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

namespace {

QPolygonF ribbonShape(const QSizeF& size)
{
    // For a 100 by 80 view the corners are (0, 80), (100, 0) and (0, 0).
    return QPolygonF({ QPointF(0, size.height()), QPointF(size.width(), 0), QPointF(0, 0) });
}

} // namespace

RibbonView::RibbonView(QWidget* parent)
    : QWidget(parent)
{
}

QString RibbonView::labelText()
{
    return QString::fromUtf8("تم التنفيذ");
}

void RibbonView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addPolygon(ribbonShape(size()));
    painter.fillPath(path, QColor(0, 122, 255));

    QFont font;
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QPointF centre(width() / 2.0, height() / 2.0);
    painter.translate(centre);
    painter.rotate(-45);
    // Along the diagonal through the centre, just on the shown side of it.
    const QRectF box(-width(), -17, 2.0 * width(), 16);
    painter.drawText(box, Qt::AlignCenter, labelText());
}

void RibbonView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The mask also takes the cut-off half out of mouse input, so clicks there reach what lies
    // beneath.
    setMask(QRegion(ribbonShape(size()).toPolygon()));
}
