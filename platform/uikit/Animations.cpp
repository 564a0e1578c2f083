/*
 * Runs an animation and then its completion, either over time or, when the instant flag is on,
 * entirely within the call. On the timed path run remembers the animation in a shared list of weak
 * pointers, which settled later checks for anything still running. On the instant path it writes
 * the end values itself, and the animation is gone before the completion runs.
 */
#include "platform/uikit/Animations.h"

#include <QAnimationGroup>
#include <QList>
#include <QPointF>
#include <QPropertyAnimation>

namespace {
// A stopped QPropertyAnimation ignores its own updates, so jumping one to its end
// writes nothing: the end values are written here, in the order a real run would
// leave them.
void writeEndValues(QAbstractAnimation* animation, bool forward)
{
    if (auto* property = qobject_cast<QPropertyAnimation*>(animation)) {
        const QVariant end = forward ? property->endValue() : property->startValue();
        // The target may have been destroyed, and a start or end value may never have been set;
        // either way there is nothing to write.
        if (property->targetObject() && end.isValid())
            property->targetObject()->setProperty(property->propertyName().constData(), end);
        return;
    }
    if (auto* group = qobject_cast<QAnimationGroup*>(animation)) {
        const int count = group->animationCount();
        // When two animations in a group write the same property, the last write stays. Played
        // backwards, a group of three is therefore written as 2, 1, 0.
        for (int i = 0; i < count; ++i)
            writeEndValues(group->animationAt(forward ? i : count - 1 - i), forward);
    }
}

QList<QPointer<QAbstractAnimation>>& moving()
{
    static QList<QPointer<QAbstractAnimation>> list;
    return list;
}
} // namespace

bool& Animations::flag()
{
    static bool on = false;
    return on;
}

QEasingCurve Animations::defaultTiming()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1), QPointF(1, 1));
    return curve;
}

bool Animations::instant()
{
    return flag();
}

void Animations::setInstant(bool on)
{
    flag() = on;
}

QAbstractAnimation* Animations::run(QAbstractAnimation* animation, std::function<void()> done)
{
    if (instant() || animation->totalDuration() <= 0) {
        const bool forward = animation->direction() == QAbstractAnimation::Forward;
        // The total is -1 when the length is undefined, as with endless loops; such an animation
        // is taken at time 0.
        const int total = animation->totalDuration() > 0 ? animation->totalDuration() : 0;
        animation->setCurrentTime(forward ? total : 0);
        writeEndValues(animation, forward);
        // Deleted before done runs, so done must not touch the animation; the caller gets null for
        // the same reason.
        delete animation;
        if (done)
            done();
        return nullptr;
    }
    // Connected before the start so that the end cannot be missed. Stopping a timed animation
    // midway does not emit finished, so done is not called then.
    QObject::connect(animation, &QAbstractAnimation::finished, animation, [done]() {
        if (done)
            done();
    });
    // Animations delete themselves once stopped, which leaves null pointers here; clearing them on
    // each run keeps the list from growing.
    moving().removeAll(nullptr);
    moving().append(animation);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void Animations::finish(QAbstractAnimation* animation)
{
    // Reaching the total time makes a forward animation stop and emit finished, which calls done
    // before this returns. Null and stopped animations are left alone.
    if (animation && animation->state() != QAbstractAnimation::Stopped)
        animation->setCurrentTime(animation->totalDuration());
}

bool Animations::settled()
{
    moving().removeAll(nullptr);
    for (const QPointer<QAbstractAnimation>& animation : std::as_const(moving())) {
        // A stopped animation can remain in the list until it is deleted, so its state is checked
        // and not just its presence.
        if (animation->state() == QAbstractAnimation::Running)
            return false;
    }
    return true;
}
