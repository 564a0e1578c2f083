/*
 * Puts work on an event loop or on the shared thread pool. The target, which is the context or
 * else the application, picks the thread and cancels the work by dying first; with neither, main
 * and mainAfter drop the function.
 */
#include "platform/Dispatch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

namespace Dispatch {

void main(std::function<void()> f, QObject* context)
{
    QObject* target = context ? context : QCoreApplication::instance();
    if (!target)
        return;
    QMetaObject::invokeMethod(target, std::move(f), Qt::QueuedConnection);
}

void mainAfter(int ms, QObject* context, std::function<void()> f)
{
    QObject* target = context ? context : QCoreApplication::instance();
    if (!target)
        return;
    if (QThread::currentThread() == target->thread()) {
        // Qt picks a coarse timer from 2 s on, which may fire early.
        QTimer::singleShot(ms, Qt::PreciseTimer, target, std::move(f));
        return;
    }
    // A timer has to start on a thread with an event loop, so the call hops to the target's thread
    // first and ms counts from there.
    QMetaObject::invokeMethod(
        target,
        [target, ms, f = std::move(f)] { QTimer::singleShot(ms, Qt::PreciseTimer, target, f); },
        Qt::QueuedConnection);
}

void global(std::function<void()> f)
{
    QThreadPool::globalInstance()->start(std::move(f));
}

bool isMainThread()
{
    return QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace Dispatch
