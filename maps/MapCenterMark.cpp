#include "maps/MapCenterMark.h"

#include "ui/AppColors.h"

#include <QPainter>
#include <QPainterPath>

MapCenterMark::MapCenterMark(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(pinWidth, pinHeight);
}

void MapCenterMark::placeTipAt(const QPointF& point)
{
    move(qRound(point.x() - pinWidth / 2.0), qRound(point.y() - pinHeight));
    raise();
}

void MapCenterMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = pinWidth / 2.0 - 1;
    const QPointF tip(pinWidth / 2.0, pinHeight - 1);
    QPainterPath pin;
    pin.moveTo(tip);
    pin.cubicTo(
        QPointF(tip.x() - r * 0.3, tip.y() - r * 0.8), QPointF(1, r * 1.7), QPointF(1, r + 1));
    pin.arcTo(QRectF(1, 1, 2 * r, 2 * r), 180, -180);
    pin.cubicTo(QPointF(pinWidth - 1, r * 1.7), QPointF(tip.x() + r * 0.3, tip.y() - r * 0.8), tip);
    painter.setPen(QPen(AppColors::main().darker(130), 1));
    painter.setBrush(AppColors::main());
    painter.drawPath(pin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(pinWidth / 2.0, r + 1), r * 0.38, r * 0.38);
}
