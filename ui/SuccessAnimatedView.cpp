/*
 * Draws a check stroke of which only the part between two animated fractions of one path shows.
 * animate() moves the fractions through their property setters, each write asks for a repaint, and
 * paintEvent() samples the path between them. The tail sets off later than the head but arrives
 * with it, leaving the stretch from 0.68 to 0.93 on screen.
 */
#include "ui/SuccessAnimatedView.h"

#include "platform/uikit/Animations.h"

#include <QEasingCurve>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QtMath>

namespace {
QEasingCurve checkCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The second control point lies above 1, so the value peaks near 1.04 before it settles:
    // strokeEnd reaches about 0.97 on its way to 0.93, still within the path.
    curve.addCubicBezierSegment(QPointF(0.3, 0.6), QPointF(0.8, 1.2), QPointF(1, 1));
    return curve;
}
} // namespace

SuccessAnimatedView::SuccessAnimatedView(QWidget* parent)
    : AnimatableView(parent)
{
}

void SuccessAnimatedView::setStrokeStart(qreal value)
{
    start = value;
    update();
}

void SuccessAnimatedView::setStrokeEnd(qreal value)
{
    end = value;
    update();
}

QPainterPath SuccessAnimatedView::checkPath() const
{
    const qreal w = width();
    const QPointF centre(w / 2, height() / 2.0);
    const qreal radius = w / 2;
    // From 60 degrees below the right-hand side, counter-clockwise on screen over the top
    // to 200 degrees, then the two strokes of the check.
    QPainterPath path;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Without this move arcTo() would first draw a line from the path's origin to the arc.
    path.arcMoveTo(box, -60);
    path.arcTo(box, -60, 220);
    // These two points are fixed while the arc follows the width. In a 70 by 70 view the arc stops
    // near (2, 47), just left of the first.
    path.lineTo(26, 50);
    path.lineTo(65, 10);
    return path;
}

void SuccessAnimatedView::animate()
{
    // Owned by the view, so that a view closed mid-run takes its animation with it.
    auto* group = new QParallelAnimationGroup(this);
    auto* endAnimation = new QPropertyAnimation(this, "strokeEnd");
    endAnimation->setStartValue(0.0);
    endAnimation->setEndValue(0.93);
    endAnimation->setDuration(450);
    endAnimation->setEasingCurve(checkCurve());
    group->addAnimation(endAnimation);
    auto* delayed = new QSequentialAnimationGroup;
    // 135 ms of pause and 315 ms of run end together with the head's 450 ms.
    delayed->addPause(135);
    auto* startAnimation = new QPropertyAnimation(this, "strokeStart");
    startAnimation->setStartValue(0.0);
    startAnimation->setEndValue(0.68);
    startAnimation->setDuration(315);
    startAnimation->setEasingCurve(checkCurve());
    delayed->addAnimation(startAnimation);
    group->addAnimation(delayed);
    Animations::run(group, {});
}

void SuccessAnimatedView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    painter.setOpacity(0.1);
    painter.setPen(strokePen(strokeColour));
    painter.drawEllipse(
        QPointF(w / 2, height() / 2.0), w / 2 - lineWidth / 2, w / 2 - lineWidth / 2);
    painter.setOpacity(1);
    // Both fractions are 0 until the first run, so the faint circle stands alone.
    if (end <= start)
        return;
    const QPainterPath path = checkPath();
    QPainterPath part;
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = start + (end - start) * i / steps;
        const QPointF point = path.pointAtPercent(qBound(0.0, t, 1.0));
        if (i == 0)
            part.moveTo(point);
        else
            part.lineTo(point);
    }
    painter.drawPath(part);
}
