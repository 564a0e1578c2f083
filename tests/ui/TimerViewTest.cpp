/*
 * Tests a countdown label against a controllable clock, so minutes pass without waiting. Each
 * start takes a begin moment, a length in minutes and a callback; the tests then advance the clock
 * and read the label, the callback count and the number of pending timers.
 */
#include "ui/TimerView.h"
#include "tests/ui/PopupTestFixture.h"

#include <QLabel>

namespace {
struct TimerViewTest : PopupTestFixture { };
} // namespace

TEST_F(TimerViewTest, RemainingTimeReadsMinutesAndSeconds)
{
    // Part seconds are dropped, so 59900 ms reads 00:59. Minutes do not roll over into hours: 125
    // * 60000 ms reads 125:00.
    const struct {
        qint64 ms;
        const char* text;
    } cases[] = { { 59900, "00:59" }, { 60000, "01:00" }, { 500, "00:00" },
        { 125 * 60000, "125:00" }, { 61999, "01:01" } };
    for (const auto& c : cases)
        EXPECT_EQ(TimerView::display(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

TEST_F(TimerViewTest, CountsDownEverySecondAndCallsBackOnceAtZero)
{
    TimerView view;
    int finished = 0;
    // 2.5 seconds left.
    view.start(QDateTime::currentDateTime().addMSecs(2500 - 60000), 1, [&] { ++finished; });
    EXPECT_EQ(view.timerLabel()->text(), QStringLiteral("00:02"));
    EXPECT_TRUE(view.isCounting());
    clock.advance(1000);
    EXPECT_EQ(view.timerLabel()->text(), QStringLiteral("00:01"));
    clock.advance(1000);
    EXPECT_EQ(view.timerLabel()->text(), QStringLiteral("00:00"));
    // 500 ms are still left although the label already reads 00:00, so the callback must wait for
    // the next tick.
    EXPECT_EQ(finished, 0);
    clock.advance(1000);
    EXPECT_EQ(view.timerLabel()->text(), QStringLiteral("00:00"));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(view.isCounting());
    clock.advance(5000);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(TimerViewTest, APastMomentCallsBackAtOnceAndLeavesTheLabel)
{
    // The start lies 120 seconds back, so lengths of 0 and 1 minute ended 120 and 60 seconds ago.
    for (const int minutes : { 0, 1 }) {
        TimerView view;
        // A marker text: any write to the label would replace it.
        view.timerLabel()->setText(QStringLiteral("07:00"));
        int finished = 0;
        view.start(QDateTime::currentDateTime().addSecs(-120), minutes, [&] { ++finished; });
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(view.isCounting());
        EXPECT_EQ(view.timerLabel()->text(), QStringLiteral("07:00"));
        EXPECT_EQ(clock.pendingCount(), 0);
    }
}

TEST_F(TimerViewTest, ASecondStartReplacesTheCountdownAndReleaseStopsIt)
{
    auto* view = new TimerView;
    int first = 0;
    int second = 0;
    // Half a second in, 3 minutes leave 179.5 seconds, shown as 02:59. The half second keeps small
    // delays in the test from changing the text.
    const QDateTime started = QDateTime::currentDateTime().addMSecs(-500);
    view->start(started, 1, [&] { ++first; });
    view->start(started, 3, [&] { ++second; });
    EXPECT_EQ(clock.pendingCount(), 1);
    EXPECT_EQ(view->timerLabel()->text(), QStringLiteral("02:59"));
    clock.advance(60000);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(view->timerLabel()->text(), QStringLiteral("01:59"));
    delete view;
    EXPECT_EQ(clock.pendingCount(), 0);
    // Longer than the time that was left, so a surviving timer would have called back.
    clock.advance(200000);
    EXPECT_EQ(second, 0);
}

TEST_F(TimerViewTest, CountsFromTheAppsWallClock)
{
    const QDateTime moment(QDate(2030, 5, 1), QTime(10, 0), Qt::UTC);
    clock.setCurrentDateTime(moment);
    TimerView view;
    view.start(moment.addSecs(-30), 5, [] {});
    // 300 seconds less the 30 already gone is 270, or 04:30. This holds only if the view reads the
    // clock set above.
    EXPECT_EQ(view.timerLabel()->text(), QStringLiteral("04:30"));
}
