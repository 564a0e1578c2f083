/*
 * Turns a progress of 0 to 1 into a scalar or an outline: the timing curve bends the progress
 * first, then the result is interpolated linearly between neighbouring keyframes or matching path
 * points.
 */
#include "ui/KVXAnimation.h"

namespace {

// The curve starts at (0, 0) by itself; its last segment has to end at (1, 1).
QEasingCurve bezier(QPointF c1, QPointF c2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

} // namespace

QEasingCurve KVXAnimation::easeInEaseOut()
{
    return bezier(QPointF(0.42, 0), QPointF(0.58, 1));
}

QEasingCurve KVXAnimation::easeOut()
{
    return bezier(QPointF(0, 0), QPointF(0.58, 1));
}

qreal KVXAnimation::scalarAt(qreal progress) const
{
    if (values.isEmpty())
        return 1;
    if (values.size() == 1)
        return values.constFirst();
    // The end bypasses the curve, so the last value is met exactly.
    const qreal t = progress >= 1 ? 1 : timing.valueForProgress(qMax<qreal>(0, progress));
    auto timeAt = [this](int i) {
        if (keyTimes.size() == values.size())
            return keyTimes.at(i);
        return qreal(i) / qreal(values.size() - 1);
    };
    for (int i = 1; i < values.size(); ++i) {
        const qreal t0 = timeAt(i - 1);
        const qreal t1 = timeAt(i);
        // Values 0, 1.18, 1 at times 0, 0.5, 1 give 1.09 for t = 0.75, half way through the second
        // segment.
        if (t <= t1 || i == values.size() - 1) {
            const qreal span = t1 - t0;
            const qreal f = span > 0 ? qBound<qreal>(0, (t - t0) / span, 1) : 1;
            return values.at(i - 1) + (values.at(i) - values.at(i - 1)) * f;
        }
    }
    return values.constLast();
}

QPainterPath KVXAnimation::pathAt(qreal progress) const
{
    const qreal t = progress >= 1 ? 1 : timing.valueForProgress(qMax<qreal>(0, progress));
    // Moving point by point needs the same number of elements on both sides.
    if (fromPath.elementCount() != toPath.elementCount())
        return t < 0.5 ? fromPath : toPath;
    QPainterPath path = fromPath;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element a = fromPath.elementAt(i);
        const QPainterPath::Element b = toPath.elementAt(i);
        path.setElementPositionAt(i, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    }
    return path;
}
