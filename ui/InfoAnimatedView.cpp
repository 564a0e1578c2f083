/*
 * Draws an exclamation mark in a circle whose colour swings between two tones once animate() has
 * run. The animation writes the strokeColor property, whose setter stores the colour and schedules
 * the repaint.
 */
#include "ui/InfoAnimatedView.h"

#include "platform/uikit/Animations.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

InfoAnimatedView::InfoAnimatedView(QWidget* parent)
    : AnimatableView(parent)
{
}

void InfoAnimatedView::setStrokeColor(const QColor& value)
{
    colour = value;
    update();
}

void InfoAnimatedView::animate()
{
    pulsing = true;
    if (Animations::instant()) {
        // A pulse has no end to jump to: the still icon keeps its first colour.
        setStrokeColor(pulseFrom);
        return;
    }
    // One second out and one second back, so the loop closes without a jump in colour.
    auto* pulse = new QSequentialAnimationGroup(this);
    for (const auto& [from, to] :
        { std::pair { pulseFrom, pulseTo }, std::pair { pulseTo, pulseFrom } }) {
        auto* step = new QPropertyAnimation(this, "strokeColor");
        step->setStartValue(from);
        step->setEndValue(to);
        step->setDuration(1000);
        step->setEasingCurve(QEasingCurve::InOutQuad);
        pulse->addAnimation(step);
    }
    // Loops without end; as a child of the view the group is destroyed with it.
    pulse->setLoopCount(-1);
    pulse->start(QAbstractAnimation::DeleteWhenStopped);
}

void InfoAnimatedView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(strokePen(colour));
    const qreal w = width();
    // Half the line width is taken off so the stroke stays inside the widget.
    const qreal radius = w / 2 - lineWidth / 2;
    painter.drawEllipse(QPointF(w / 2, w / 2), radius, radius);
    painter.drawLine(QPointF(w / 2, 15), QPointF(w / 2, w / 1.5));
    painter.drawEllipse(QPointF(w / 2, w / 1.5 + 10), 1, 1);
}
