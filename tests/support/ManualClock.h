#pragma once

#include "platform/Clock.h"

#include <QList>
#include <QPointer>

// A clock that moves only when told: advance() runs every callback that falls due,
// in order of due time (then of scheduling), including ones scheduled meanwhile.
class ManualClock : public Clock {
public:
    explicit ManualClock(qint64 start = 1'000'000);
    ~ManualClock() override;

    qint64 now() const override { return current; }
    // The wall clock: the moment set last, moved on by every advance since; the real
    // time until one is set.
    QDateTime currentDateTime() const override;
    void setCurrentDateTime(const QDateTime& moment);
    Handle schedule(int ms, QObject* context, std::function<void()> fn) override;

    void advance(qint64 ms);
    // Callbacks still waiting.
    int pendingCount() const;
    // Milliseconds until the next waiting callback, -1 when none waits.
    qint64 nextDueIn() const;

    // Installs itself as Clock::shared() for its lifetime.
    void installAsShared();

private:
    struct Entry {
        qint64 due = 0;
        quint64 order = 0;
        bool hasContext = false;
        QPointer<QObject> context;
        std::function<void()> fn;
        Handle handle;
    };
    void prune();

    qint64 current;
    QDateTime wallAtSet;
    qint64 monotonicAtSet = 0;
    quint64 nextOrder = 0;
    bool installed = false;
    QList<Entry> entries;
};
