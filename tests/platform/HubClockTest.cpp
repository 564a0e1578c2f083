/*
 * Checks two clocks that share one scheduling interface: one moves only when a test advances it,
 * the other runs on real timers. Both return handles that cancel a pending callback, and both drop
 * a callback whose context object is destroyed first. The manual clock allows exact checks of time
 * and order, while the system clock is observed by waiting on the event loop.
 */
#include "platform/Clock.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestEnvironment.h"

#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

TEST(ManualClock, FiresDueCallbacksInOrder)
{
    ManualClock clock;
    QStringList fired;
    const qint64 start = clock.now();
    clock.schedule(300, nullptr, [&] { fired << "300"; });
    clock.schedule(100, nullptr, [&] {
        fired << "100";
        EXPECT_EQ(clock.now(), start + 100);
        // Falls due within the same advance.
        clock.schedule(50, nullptr, [&] { fired << "150"; });
    });
    clock.schedule(100, nullptr, [&] { fired << "100b"; });
    Clock::Handle cancelled = clock.schedule(200, nullptr, [&] { fired << "200"; });
    clock.schedule(0, nullptr, [&] { fired << "0"; });
    cancelled.cancel();
    EXPECT_FALSE(cancelled.isPending());

    // Callbacks due at the same time run in the order they were scheduled, so 100 comes before
    // 100b. The nested one falls due at 100 + 50 = 150, inside this advance. 200 was cancelled,
    // and 300 stays pending with 300 - 250 = 50 to go.
    clock.advance(250);
    EXPECT_EQ(fired, (QStringList { "0", "100", "100b", "150" }));
    EXPECT_EQ(clock.now(), start + 250);
    EXPECT_EQ(clock.pendingCount(), 1);
    EXPECT_EQ(clock.nextDueIn(), 50);
    clock.advance(50);
    EXPECT_EQ(fired.last(), "300");
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(ManualClock, SkipsCallbacksWhoseContextIsGone)
{
    ManualClock clock;
    bool fired = false;
    auto context = std::make_unique<QObject>();
    Clock::Handle handle = clock.schedule(10, context.get(), [&] { fired = true; });
    context.reset();
    clock.advance(10);
    EXPECT_FALSE(fired);
}

TEST(ManualClock, InstallsAsShared)
{
    {
        ManualClock clock;
        clock.installAsShared();
        EXPECT_EQ(&Clock::shared(), &clock);
    }
    // Destroying the manual clock has to take it out of the shared place, or later callers would
    // reach a dead object.
    EXPECT_EQ(dynamic_cast<ManualClock*>(&Clock::shared()), nullptr);
}

TEST(SystemClock, SchedulesAndCancels)
{
    SystemClock clock;
    // Each callback adds a different amount, so the sum tells which ones ran: 1 means the first
    // alone, 101 would mean the cancelled one as well.
    int fired = 0;
    Clock::Handle handle = clock.schedule(0, nullptr, [&] { ++fired; });
    Clock::Handle cancelled = clock.schedule(0, nullptr, [&] { fired += 100; });
    cancelled.cancel();
    auto context = std::make_unique<QObject>();
    clock.schedule(0, context.get(), [&] { fired += 1000; });
    context.reset();
    EXPECT_TRUE(handle.isPending());
    EXPECT_TRUE(waitFor([&] { return fired > 0; }, 2000));
    drainEvents();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(handle.isPending());
    // Cancelling after it ran is harmless.
    handle.cancel();
    const qint64 before = clock.now();
    EXPECT_TRUE(waitFor([&] { return clock.now() >= before + 5; }));
    EXPECT_GE(clock.now(), before + 5);
}

// A coarse timer may fire up to 5 % early: a 2 s rest would end after 1.9 s.
TEST(SystemClock, DelaysRunOnPreciseTimers)
{
    SystemClock clock;
    for (const int ms : { 10, 2000, 10000 }) {
        QObject context;
        Clock::Handle handle = clock.schedule(ms, &context, [] {});
        // The timer is a child of the context, so it can be found without access to the clock's
        // internals.
        const QList<QTimer*> timers = context.findChildren<QTimer*>();
        ASSERT_EQ(timers.size(), 1) << ms;
        EXPECT_EQ(timers[0]->timerType(), Qt::PreciseTimer) << ms;
        EXPECT_EQ(timers[0]->interval(), ms);
        handle.cancel();
    }
}
