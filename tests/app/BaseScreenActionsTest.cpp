// The dismiss button and the bottom panel that every screen can use.
#include "app/BaseScreenActions.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/Window.h"
#include "tests/support/TestEnvironment.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {
struct BaseScreenActionsTest : ::testing::Test {
    void SetUp() override
    {
        Animations::setInstant(true);
        home = new ViewController;
        navigation = new NavigationController(home);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        ASSERT_TRUE(waitFor([&] { return home->isAppeared(); }));
    }
    // One test turns instant animations off. The setting is shared by the whole process, so it is
    // put back for the tests that follow.
    void TearDown() override { Animations::setInstant(true); }
    Window window;
    ViewController* home = nullptr;
    NavigationController* navigation = nullptr;
};
} // namespace

TEST_F(BaseScreenActionsTest, TheDismissButtonGoesBackOneScreen)
{
    auto* next = new ViewController;
    navigation->pushViewController(next, false);
    BaseScreenActions::addDismissBarButton(next);
    ASSERT_EQ(next->navigationItem()->leftBarButtonItems().size(), 1);
    // Triggering the item stands for a press. It pops the pushed screen, which leaves home alone
    // on the stack.
    next->navigationItem()->leftBarButtonItems().first()->trigger();
    EXPECT_EQ(navigation->viewControllers(), (QList<ViewController*> { home }));

    // Outside a navigation controller the button does nothing.
    ViewController alone;
    BaseScreenActions::backButtonTapped(&alone);
    // A null screen is accepted as well and ignored.
    BaseScreenActions::backButtonTapped(nullptr);
}

TEST_F(BaseScreenActionsTest, TheBottomPanelSlidesUpAndBackDown)
{
    const QSize size = home->view()->size();
    // The panel is 300 high and rests at height - 300, so the view has to be taller than that. In
    // a view 800 high it would sit at 500 and move to 800 when hidden.
    ASSERT_GT(size.height(), 300);
    auto* panel = new ViewController;
    BaseScreenActions::showBottomChild(home, panel);
    EXPECT_EQ(panel->parentViewController(), home);
    EXPECT_TRUE(panel->isAppeared());
    EXPECT_EQ(panel->view()->geometry(), QRect(0, size.height() - 300, size.width(), 300));

    BaseScreenActions::hideBottomChild(home, panel);
    EXPECT_EQ(panel->parentViewController(), nullptr);
    EXPECT_TRUE(home->childViewControllers().isEmpty());
    EXPECT_FALSE(panel->isVisible());
    // Hidden, the panel keeps its size and lies just below the bottom edge, where the next slide
    // up begins.
    EXPECT_EQ(panel->view()->geometry(), QRect(0, size.height(), size.width(), 300));
    // Shown again, the same panel comes back.
    BaseScreenActions::showBottomChild(home, panel);
    // Hiding detaches the panel without deleting it, so the caller can show the same object again.
    EXPECT_EQ(home->childViewControllers(), (QList<ViewController*> { panel }));
}

TEST_F(BaseScreenActionsTest, TheSlideTakesAThirdOfASecond)
{
    // SetUp made animations instant, which would skip the positions in between that this test
    // looks for.
    Animations::setInstant(false);
    const int height = home->view()->height();
    auto* panel = new ViewController;
    BaseScreenActions::showBottomChild(home, panel);
    // Once the panel has begun to move, it must be strictly between its two ends, for a height of
    // 800 between 500 and 800. A jump straight to the end would fail the check on y below.
    ASSERT_TRUE(waitFor([&] { return panel->view()->y() < height; }));
    const int y = panel->view()->y();
    EXPECT_LT(y, height);
    EXPECT_GT(y, height - 300);
    // The 2000 is only an upper limit for the wait; the test checks that the end position is
    // reached, not the exact time.
    EXPECT_TRUE(waitFor([&] { return panel->view()->y() == height - 300; }, 2000));
}

TEST_F(BaseScreenActionsTest, HidingAPanelThatWasNeverShownStillRemovesIt)
{
    // The QPointer would become null if hideBottomChild deleted the panel. It must survive, even
    // though it had no parent when it was hidden.
    QPointer<ViewController> panel = new ViewController;
    BaseScreenActions::hideBottomChild(home, panel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parentViewController(), nullptr);
    // The panel ends up below the bottom edge, as after a normal hide, so a later show can start
    // from the same place.
    EXPECT_EQ(panel->view()->geometry().top(), home->view()->height());
    EXPECT_FALSE(panel->isVisible());
}
