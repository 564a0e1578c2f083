/*
 * Makes ready-to-add animations for one layer property each, all with the manager's current
 * duration. The caller may still change duration, offset or timing, since it gets a value of its
 * own.
 */
#include "ui/KVXAnimationManager.h"

namespace {

// Keeps the end value in force after the run; otherwise the layer would fall back to its own
// value.
KVXAnimation kept(const QString& key, qreal duration)
{
    KVXAnimation a;
    a.keyPath = key;
    a.duration = duration;
    a.removedOnCompletion = false;
    a.fillForwards = true;
    return a;
}

} // namespace

KVXAnimationManager::KVXAnimationManager(qreal animationDuration)
    : animationDuration(animationDuration)
{
}

KVXAnimation KVXAnimationManager::strokeAnimationReverse(bool reverse) const
{
    KVXAnimation a = kept(QStringLiteral("strokeEnd"), animationDuration);
    a.values = reverse ? QList<qreal> { 1, 0 } : QList<qreal> { 0, 1 };
    return a;
}

KVXAnimation KVXAnimationManager::opacityAnimationReverse(bool reverse) const
{
    KVXAnimation a = kept(QStringLiteral("opacity"), animationDuration);
    a.values = reverse ? QList<qreal> { 1, 0 } : QList<qreal> { 0, 1 };
    return a;
}

KVXAnimation KVXAnimationManager::morphAnimation(
    const QPainterPath& from, const QPainterPath& to) const
{
    KVXAnimation a;
    a.keyPath = QStringLiteral("path");
    a.fromPath = from;
    a.toPath = to;
    a.duration = animationDuration;
    return a;
}

KVXAnimation KVXAnimationManager::fillAnimationWithBounces(
    int bounces, qreal amplitude, bool reverse) const
{
    KVXAnimation a = kept(QStringLiteral("transform"), animationDuration);
    const int n = qMax(1, bounces);
    a.values.append(reverse ? 1 : 0);
    a.keyTimes.append(0);
    for (int i = 1; i <= n; ++i) {
        // One bounce with amplitude 0.2 gives 0, 1.2, 1 at times 0, 0.5, 1; two give 0, 1.2, 0.9,
        // 1 at thirds.
        a.values.append(i % 2 == 1 ? 1 + amplitude / i : 1 - amplitude / i);
        a.keyTimes.append(qreal(i) / qreal(n + 1));
    }
    a.values.append(reverse ? 0.0001 : 1);
    a.keyTimes.append(1);
    return a;
}
