/*
 * Runs event-loop rounds until a condition holds, testing it once more when the deadline has
 * passed.
 */
#include "BenchWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

bool BenchWait::until(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}
