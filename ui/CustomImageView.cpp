#include "ui/CustomImageView.h"

#include <QEvent>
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
    target->installEventFilter(this);
    layoutSubviews();
}

qreal CustomImageView::cornerRadius() const
{
    if (!view)
        return 0;
    return (halfHeight ? view->height() : qMin(view->width(), view->height())) / 2.0;
}

void CustomImageView::layoutSubviews()
{
    if (!view || view->width() <= 0 || view->height() <= 0)
        return;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(view->rect()), cornerRadius(), cornerRadius());
    view->setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

bool CustomImageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view)
        return false;
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        layoutSubviews();
    if (event->type() != QEvent::Paint)
        return false;
    static_cast<QObject*>(view.data())->event(event);
    QPainter p(view);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal inset = border / 2;
    const QRectF r = QRectF(view->rect()).adjusted(inset, inset, -inset, -inset);
    p.setPen(QPen(Qt::white, border));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, cornerRadius() - inset, cornerRadius() - inset);
    return true;
}
