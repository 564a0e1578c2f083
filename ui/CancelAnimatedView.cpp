/*
 * Draws a circle and a cross from three animated values: the circle's turn and the cross's scale
 * and opacity. animate() drives them by property name, each setter stores its value and asks for a
 * repaint, and paintEvent turns the current values into a picture. The whole run takes 600 ms, the
 * circle in the first half and the cross in the second.
 */
#include "ui/CancelAnimatedView.h"

#include "platform/uikit/Animations.h"

#include <QEasingCurve>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QtMath>

CancelAnimatedView::CancelAnimatedView(QWidget* parent)
    : AnimatableView(parent)
{
}

void CancelAnimatedView::setCircleTurn(qreal degrees)
{
    turn = degrees;
    update();
}

void CancelAnimatedView::setCrossScale(qreal value)
{
    scale = value;
    update();
}

void CancelAnimatedView::setCrossOpacity(qreal value)
{
    opacity = value;
    update();
}

void CancelAnimatedView::animate()
{
    // Owned by the view, so that a view closed mid-run takes its animation with it.
    auto* group = new QParallelAnimationGroup(this);
    auto* circle = new QPropertyAnimation(this, "circleTurn");
    // The angle runs evenly through 270 degrees: full face at 0 after 100 ms, edge-on again at -90
    // after 200 ms, full face at -180.
    circle->setStartValue(90.0);
    circle->setEndValue(-180.0);
    circle->setDuration(300);
    group->addAnimation(circle);

    auto* cross = new QSequentialAnimationGroup;
    // Holds the cross back until the circle has finished.
    cross->addPause(300);
    auto* both = new QParallelAnimationGroup;
    auto* grow = new QPropertyAnimation(this, "crossScale");
    grow->setStartValue(0.3);
    grow->setEndValue(1.0);
    grow->setDuration(300);
    QEasingCurve overshoot(QEasingCurve::BezierSpline);
    // The control point at height 2.0 carries the progress to about 1.38, so the scale swells to
    // roughly 0.3 + 0.7 * 1.38 = 1.27 before settling at 1.
    overshoot.addCubicBezierSegment(QPointF(0.25, 0.8), QPointF(0.7, 2.0), QPointF(1, 1));
    grow->setEasingCurve(overshoot);
    both->addAnimation(grow);
    auto* fade = new QPropertyAnimation(this, "crossOpacity");
    fade->setStartValue(0.3);
    fade->setEndValue(1.0);
    fade->setDuration(300);
    both->addAnimation(fade);
    cross->addAnimation(both);
    group->addAnimation(cross);
    Animations::run(group, {});
}

void CancelAnimatedView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(strokePen(strokeColour));
    const qreal w = width();
    const qreal h = height();
    // Half of the pen's width falls outside the path, so the radius is cut by that much to keep
    // the stroke within the view's width.
    const qreal radius = w / 2 - lineWidth / 2;
    // Seen along the turn, the circle's height shrinks with the cosine of the angle.
    const qreal squash = qAbs(qCos(qDegreesToRadians(turn)));
    // Edge-on, the ellipse would still show as a flat stroke, so it is left out.
    if (squash > 0.001)
        painter.drawEllipse(QPointF(w / 2, w / 2), radius, radius * squash);
    if (opacity <= 0)
        return;
    painter.setOpacity(qBound(0.0, opacity, 1.0));
    // The cross reaches a fifth of the width from its centre: a 60 px square gives lines from 18
    // to 42. The centre comes from the height, so it meets the circle's only in a square view.
    const qreal s = w / 5;
    const qreal c = h / 2;
    // Moving the centre to the origin and back makes the cross grow from its middle instead of the
    // top left corner.
    painter.translate(w / 2, h / 2);
    painter.scale(scale, scale);
    painter.translate(-w / 2, -h / 2);
    painter.drawLine(QPointF(c - s, c - s), QPointF(c + s, c + s));
    painter.drawLine(QPointF(c + s, c - s), QPointF(c - s, c + s));
}
