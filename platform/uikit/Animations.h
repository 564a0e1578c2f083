#pragma once

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QPointer>
#include <functional>

// Every animation of the kit goes through here, so that one switch makes them all
// instant (tests): the end state is applied at once and the completion runs
// synchronously, in the same order as it would after a real animation.
class Animations {
public:
    static constexpr int slideMs = 300; // pushes, pops, modal slides, bottom panels
    static constexpr int rootMs = 500; // window root transitions
    static constexpr int fadeMs = 200; // alerts

    // The platform's default timing of a transition: a cubic Bézier through (0.25, 0.1)
    // and (0.25, 1), slow to start, quick in the middle and easing into its end.
    static QEasingCurve defaultTiming();

    static bool instant();
    static void setInstant(bool on);

    // Runs the animation (taking ownership) and calls done when it ends. While
    // instant, the animation jumps to its end and done runs before this returns.
    static QAbstractAnimation* run(QAbstractAnimation* animation, std::function<void()> done);
    // Jumps a running animation to its end, which runs its completion now.
    static void finish(QAbstractAnimation* animation);
    // True once no animation run here is still moving: the screen shows what it will
    // keep showing.
    static bool settled();

private:
    static bool& flag();
};
