/*
 * Hands out cancellable one-shot callbacks and the process-wide clock that schedules them. A
 * handle and its copies share one State, whose pending flag decides between firing and cancelling:
 * whichever comes first clears it, and the other then does nothing. SystemClock backs a callback
 * with a QTimer of its own, which is deleted on either path.
 */
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <chrono>

namespace {
Clock*& sharedOverride()
{
    static Clock* clock = nullptr;
    return clock;
}
} // namespace

void Clock::Handle::cancel()
{
    if (!state || !state->pending)
        return;
    state->pending = false;
    // Runs from a local after the flag and the field are cleared, so a release that calls cancel
    // again returns at the check above.
    std::function<void()> release = std::move(state->release);
    state->release = {};
    if (release)
        release();
}

bool Clock::Handle::isPending() const
{
    return state && state->pending;
}

Clock& Clock::shared()
{
    static SystemClock system;
    Clock* clock = sharedOverride();
    return clock ? *clock : system;
}

void Clock::setShared(Clock* clock)
{
    sharedOverride() = clock;
}

Clock::Handle Clock::makeHandle(std::function<void()> release)
{
    Handle handle;
    handle.state = std::make_shared<Handle::State>();
    handle.state->release = std::move(release);
    return handle;
}

bool Clock::claim(const Handle& handle)
{
    if (!handle.isPending())
        return false;
    handle.state->pending = false;
    handle.state->release = {};
    return true;
}

qint64 SystemClock::now() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Clock::Handle SystemClock::schedule(int ms, QObject* context, std::function<void()> fn)
{
    QObject* owner = context ? context : QCoreApplication::instance();
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a delay is never shorter than asked.
    timer->setTimerType(Qt::PreciseTimer);
    // The timer may go with its context before anyone cancels; the guard then reads null.
    QPointer<QTimer> guard(timer);
    Handle handle = makeHandle([guard] {
        if (guard)
            guard->deleteLater();
    });
    // The connection keeps a copy of the handle, so the callback still runs when the caller
    // discards the returned one.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handle, fn = std::move(fn)] {
        timer->deleteLater();
        if (claim(handle) && fn)
            fn();
    });
    timer->start(qMax(0, ms));
    return handle;
}
