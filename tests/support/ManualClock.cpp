/*
 * Keeps a list of scheduled callbacks against a millisecond counter that advance() moves. Entries
 * whose handle is no longer pending, or whose context object has died, are neither run nor
 * counted. The wall clock is derived from the same counter once a moment is set.
 */
#include "tests/support/ManualClock.h"

ManualClock::ManualClock(qint64 start)
    : current(start)
{
}

ManualClock::~ManualClock()
{
    if (installed && &Clock::shared() == this)
        Clock::setShared(nullptr);
}

QDateTime ManualClock::currentDateTime() const
{
    if (!wallAtSet.isValid())
        return QDateTime::currentDateTime();
    // Set to 12:00:00 at counter 1,000,000, it reads 12:00:01.500 after advance(1500).
    return wallAtSet.addMSecs(current - monotonicAtSet);
}

void ManualClock::setCurrentDateTime(const QDateTime& moment)
{
    wallAtSet = moment;
    monotonicAtSet = current;
}

Clock::Handle ManualClock::schedule(int ms, QObject* context, std::function<void()> fn)
{
    Entry entry;
    entry.due = current + qMax(0, ms);
    entry.order = nextOrder++;
    entry.hasContext = context != nullptr;
    entry.context = context;
    entry.fn = std::move(fn);
    entry.handle = makeHandle();
    entries.append(entry);
    return entry.handle;
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = current + qMax<qint64>(0, ms);
    for (;;) {
        // Repeated on each pass, since the callback just run may have cancelled others or
        // destroyed their contexts.
        prune();
        int best = -1;
        for (int i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            if (e.due > target)
                continue;
            if (best < 0 || e.due < entries[best].due
                || (e.due == entries[best].due && e.order < entries[best].order))
                best = i;
        }
        if (best < 0)
            break;
        // Taken out before it runs, as the callback may itself change the list.
        Entry entry = entries.takeAt(best);
        // The callback sees its own due time as now, so delays it schedules count from there: in
        // advance(100), one due at 30 that schedules 50 more has that run at 80, while 80 more
        // would wait at 110.
        current = qMax(current, entry.due);
        if (claim(entry.handle) && entry.fn)
            entry.fn();
    }
    current = target;
}

int ManualClock::pendingCount() const
{
    int count = 0;
    for (const Entry& e : entries) {
        if (e.handle.isPending() && !(e.hasContext && e.context.isNull()))
            ++count;
    }
    return count;
}

qint64 ManualClock::nextDueIn() const
{
    qint64 next = -1;
    for (const Entry& e : entries) {
        if (!e.handle.isPending() || (e.hasContext && e.context.isNull()))
            continue;
        if (next < 0 || e.due - current < next)
            next = e.due - current;
    }
    return next;
}

void ManualClock::installAsShared()
{
    Clock::setShared(this);
    installed = true;
}

void ManualClock::prune()
{
    entries.removeIf([](const Entry& e) {
        return !e.handle.isPending() || (e.hasContext && e.context.isNull());
    });
}
