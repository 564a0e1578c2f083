#include "platform/uikit/Animations.h"

bool& Animations::flag()
{
    static bool on = false;
    return on;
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
        animation->setCurrentTime(animation->totalDuration() > 0 ? animation->totalDuration() : 0);
        delete animation;
        if (done)
            done();
        return nullptr;
    }
    QObject::connect(animation, &QAbstractAnimation::finished, animation, [done]() {
        if (done)
            done();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void Animations::finish(QAbstractAnimation* animation)
{
    if (animation && animation->state() != QAbstractAnimation::Stopped)
        animation->setCurrentTime(animation->totalDuration());
}
