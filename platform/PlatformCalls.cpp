/*
 * Keeps call names in one mutex-guarded list; all() returns a copy that later records do not
 * change.
 */
#include "platform/PlatformCalls.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex mutex;
QStringList& calls()
{
    static QStringList list;
    return list;
}
constexpr qsizetype cap = 10000; // a long run never grows without bound
} // namespace

namespace PlatformCalls {
void record(const QString& call)
{
    QMutexLocker lock(&mutex);
    // At 10000 entries the oldest goes first, so the size stays at the cap.
    if (calls().size() >= cap)
        calls().removeFirst();
    calls().append(call);
}

QStringList all()
{
    QMutexLocker lock(&mutex);
    return calls();
}

void clear()
{
    QMutexLocker lock(&mutex);
    calls().clear();
}
} // namespace PlatformCalls
