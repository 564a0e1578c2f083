#include "ui/CustomImageView.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

CustomImageView::CustomImageView(QWidget* target)
    : CustomImageView(target, borderWidth, false)
{
}

CustomImageView::CustomImageView(QWidget* target, qreal border, bool halfHeight)
    : QObject(target)
    , view(target)
    , border(border)
    , halfHeight(halfHeight)
{
    // A mask would cut the edge pixel by pixel; the drawing is clipped instead.
    target->clearMask();
    target->installEventFilter(this);
    target->update();
}

qreal CustomImageView::cornerRadius() const
{
    if (!view)
        return 0;
    return (halfHeight ? view->height() : qMin(view->width(), view->height())) / 2.0;
}

void CustomImageView::paintClipped()
{
    const qreal ratio = view->devicePixelRatioF();
    QImage drawn(view->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    rendering = true;
    view->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    rendering = false;

    QPainterPath shape;
    shape.addRoundedRect(QRectF(view->rect()), cornerRadius(), cornerRadius());
    QImage clipped(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    clipped.setDevicePixelRatio(ratio);
    clipped.fill(Qt::transparent);
    {
        QPainter shaper(&clipped);
        shaper.setRenderHint(QPainter::Antialiasing);
        shaper.fillPath(shape, Qt::white);
        shaper.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shaper.drawImage(QPointF(0, 0), drawn);
    }
    QPainter p(view);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(QPointF(0, 0), clipped);
    if (border <= 0)
        return;
    const qreal inset = border / 2;
    const QRectF r = QRectF(view->rect()).adjusted(inset, inset, -inset, -inset);
    p.setPen(QPen(Qt::white, border));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, cornerRadius() - inset, cornerRadius() - inset);
}

bool CustomImageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view || event->type() != QEvent::Paint || rendering)
        return false;
    if (view->width() <= 0 || view->height() <= 0)
        return true;
    paintClipped();
    return true;
}
