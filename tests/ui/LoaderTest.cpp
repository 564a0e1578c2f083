/*
 * Exercises the shared activity indicator through a screen's showLoader() and dismissLoader().
 * Both calls queue their work for the main thread, so a test drains the event loop before looking
 * at the result. Timeouts run on a manual clock, which lets the tests step to the exact
 * millisecond of a stop.
 */
#include "app/core/LoaderErrorDelegate.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestEnvironment.h"
#include "ui/ActivityLoader.h"

#include <QApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

struct Screen : ViewController, LoaderErrorDelegate { };

struct LongLoaderScreen : Screen {
    // Asks for a 20 s timeout in place of the 10 s that the other tests meet.
    void showLoader() override { showActivityLoader(std::nullopt, 20); }
};

struct LoaderTest : ::testing::Test {
    ManualClock clock;
    Window window;
    Screen* screen = new Screen;
    void SetUp() override
    {
        // Installed before any loader call, so that the stops are scheduled on this clock and fire
        // on advance() instead of in real time.
        clock.installAsShared();
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
    }
    // The indicator is shared by the whole process; one left running would make the next test's
    // first running() check fail.
    void TearDown() override { ActivityLoader::shared().stop(); }
    static bool running() { return ActivityLoader::shared().isRunning(); }
    // Runs the queued main-thread work.
    static void drain() { QApplication::processEvents(); }
};

} // namespace

TEST_F(LoaderTest, ShowLoaderCoversTheWindowUntilDismissed)
{
    screen->showLoader();
    EXPECT_FALSE(running()); // the work waits for the main queue
    drain();
    ASSERT_TRUE(running());
    QWidget* overlay = ActivityLoader::shared().overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->parentWidget(), &window);
    EXPECT_EQ(overlay->geometry(), window.rect());

    screen->dismissLoader();
    drain();
    EXPECT_FALSE(running());
    // A second dismiss with nothing running changes nothing.
    screen->dismissLoader();
    drain();
    EXPECT_FALSE(running());
}

TEST_F(LoaderTest, AStopScheduledByAnEarlierShowStopsALaterIndicator)
{
    screen->showLoader(); // t = 0, stop due at 10 s
    drain();
    clock.advance(2000);
    screen->dismissLoader();
    drain();
    clock.advance(1000);
    screen->showLoader(); // t = 3 s, its own stop at 13 s
    drain();
    ASSERT_TRUE(running());
    // 2000 + 1000 + 6999 = 9999 ms, one millisecond before the first stop is due.
    clock.advance(6999);
    EXPECT_TRUE(running());
    clock.advance(1); // t = 10 s: the first call's stop
    // The second show's own stop is due at 13 s, so a stop at 10 s can come from the first show
    // alone: dismissing did not cancel it.
    EXPECT_FALSE(running());
}

TEST_F(LoaderTest, TwoShowsGiveOneIndicatorAndCallsKeepTheirOrder)
{
    screen->showLoader();
    screen->showLoader();
    screen->dismissLoader(); // sent right after: runs after both shows
    drain();
    EXPECT_FALSE(running());

    screen->showLoader();
    drain();
    screen->showLoader();
    drain();
    int overlays = 0;
    for (QObject* child : window.children())
        overlays += child == ActivityLoader::shared().overlay() ? 1 : 0;
    EXPECT_EQ(overlays, 1);
    clock.advance(10'000);
    EXPECT_FALSE(running());
}

TEST_F(LoaderTest, ALongerTimeoutAndCallsFromAnotherThread)
{
    auto* upload = new LongLoaderScreen;
    window.setRootViewController(upload);
    // Starts on a pool thread, so the indicator appears some time later; the test waits for it
    // rather than draining once.
    QThreadPool::globalInstance()->start([upload] { upload->showLoader(); });
    ASSERT_TRUE(waitFor([] { return running(); }));
    // At 10 s the default timeout would have ended it; the next step reaches 20 s.
    clock.advance(10'000);
    EXPECT_TRUE(running());
    clock.advance(10'000);
    EXPECT_FALSE(running());
}
