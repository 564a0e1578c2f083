/*
 * Tests the visible side of navigation: which screen counts as the top one, what the navigation
 * bar and tab bar show, and how much room they leave to the content. The fixture holds a window
 * into which a test puts its own tree of controllers, and then drives it through calls or
 * simulated taps. Checks follow a change directly, without waiting, so bars and geometry must be
 * up to date when the call returns.
 */
#include "tests/support/UserTaps.h"
#include "tests/uikit/RecordingScreen.h"

#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/Window.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

class NavigationTest : public UikitTest {
protected:
    // Kept ahead of window so that it is destroyed later: the screens in the window write to it
    // through its address.
    std::vector<std::string> log;
    std::unique_ptr<Window> window = std::make_unique<Window>();

    RecordingScreen* screen(const char* name) { return new RecordingScreen(name, &log); }
    // Makes the tree visible. Many checks here use isVisible(), which is false for widgets in a
    // window that is not shown.
    void show(ViewController* root)
    {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
};

TEST_F(NavigationTest, topMostFollowsPopupOverStackInsideTabBar)
{
    auto* tabs = new TabBarController;
    RecordingScreen* home = screen("home");
    RecordingScreen* details = screen("details");
    RecordingScreen* trips = screen("trips");
    auto* homeNav = new NavigationController(home);
    auto* tripsNav = new NavigationController(trips);
    tabs->setViewControllers({ homeNav, tripsNav });
    show(tabs);
    homeNav->pushViewController(details, false);

    RecordingScreen* popup = screen("popup");
    popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    details->present(popup, false);

    // The search goes from the tab controller to its selected stack, to the top of that stack and
    // then to what this presents: tabs, homeNav, details, popup.
    EXPECT_EQ(window->rootViewController()->topMostViewController(), popup);
    // The two differ on purpose: visibleViewController follows presentations, while
    // topViewController stays within the stack.
    EXPECT_EQ(homeNav->visibleViewController(), popup);
    EXPECT_EQ(homeNav->topViewController(), details);
    EXPECT_EQ(popup->presentingViewController(), details);
    EXPECT_EQ(details->presentedViewController(), popup);
    EXPECT_EQ(details->navigationController(), homeNav);
    EXPECT_EQ(details->tabBarController(), tabs);
    // A presented screen is not part of the stack of its presenter, so it finds no navigation
    // controller.
    EXPECT_EQ(popup->navigationController(), nullptr);

    popup->dismiss(false);
    EXPECT_EQ(tabs->topMostViewController(), details);
    // The other stack keeps details as its top, but only the selected tab is followed.
    tabs->setSelectedIndex(1);
    EXPECT_EQ(tabs->topMostViewController(), trips);

    // An empty stack with nothing presented is itself the top.
    auto* empty = new NavigationController;
    EXPECT_EQ(empty->topMostViewController(), empty);
    // It was never put into a window or another controller, so the test has to delete it.
    delete empty;
}

TEST_F(NavigationTest, barShowsTitleItemsAndBackButtonOfTheTopScreen)
{
    RecordingScreen* home = screen("Home");
    int rightTaps = 0;
    int leftTaps = 0;
    home->navigationItem()->setRightBarButtonItem(
        BarButtonItem::withImage(QStringLiteral("notifications"), home, [&] { ++rightTaps; }));
    // The back item is set on the screen that will lie below. Its title is shown only once another
    // screen has been pushed on top.
    home->navigationItem()->setBackBarButtonItem(new BarButtonItem(QStringLiteral("Back home")));
    auto* nav = new NavigationController(home);
    show(nav);
    NavigationBar* bar = nav->navigationBar();

    EXPECT_EQ(bar->titleText(), QStringLiteral("Home"));
    EXPECT_FALSE(bar->backButton()->isVisible()) << "the root has no back button";
    // value(0) gives a null pointer for an empty list, where indexing would run past its end.
    QAbstractButton* right = bar->buttonFor(home->navigationItem()->rightBarButtonItems().value(0));
    ASSERT_TRUE(right);
    EXPECT_FALSE(right->icon().isNull());
    ASSERT_TRUE(UserTaps::tap(right));
    EXPECT_EQ(rightTaps, 1);

    RecordingScreen* details = screen("Details");
    details->navigationItem()->setTitle(QStringLiteral("Trip details"));
    nav->pushViewController(details, false);
    EXPECT_EQ(bar->titleText(), QStringLiteral("Trip details"));
    EXPECT_TRUE(bar->backButton()->isVisible());
    EXPECT_EQ(bar->backButton()->text(), QStringLiteral("Back home"));
    // The bar only has buttons for the items of the current top screen, so an item of a covered
    // one maps to null.
    EXPECT_EQ(bar->buttonFor(home->navigationItem()->rightBarButtonItems().value(0)), nullptr);

    // Left items replace the back button; hidesBackButton hides it.
    details->navigationItem()->setLeftBarButtonItem(
        BarButtonItem::withTitle(QStringLiteral("Close"), details, [&] { ++leftTaps; }));
    EXPECT_FALSE(bar->backButton()->isVisible());
    QAbstractButton* left
        = bar->buttonFor(details->navigationItem()->leftBarButtonItems().value(0));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->text(), QStringLiteral("Close"));
    ASSERT_TRUE(UserTaps::tap(left));
    EXPECT_EQ(leftTaps, 1);
    // The back button returns once the left items are gone, which shows that they only replaced
    // it.
    details->navigationItem()->setLeftBarButtonItems({});
    EXPECT_TRUE(bar->backButton()->isVisible());
    details->navigationItem()->setHidesBackButton(true);
    EXPECT_FALSE(bar->backButton()->isVisible());
    details->navigationItem()->setHidesBackButton(false);

    // A transparent item text colour hides the back title but keeps the arrow.
    bar->setBarButtonTitleColor(Qt::transparent);
    EXPECT_TRUE(bar->backButton()->text().isEmpty());
    EXPECT_FALSE(bar->backButton()->icon().isNull());

    // The button must work as well without its title. Tapping it pops details and the bar goes
    // back to the title of home.
    ASSERT_TRUE(UserTaps::tap(bar->backButton()));
    EXPECT_EQ(nav->topViewController(), home);
    EXPECT_EQ(bar->titleText(), QStringLiteral("Home"));
}

TEST_F(NavigationTest, barItemWithMissingImageHasNoIconAndDisabledItemDoesNothing)
{
    RecordingScreen* home = screen("Home");
    int taps = 0;
    // The missing image leaves the item with a null icon, but it still gets a button in the bar.
    BarButtonItem* item
        = BarButtonItem::withImage(QStringLiteral("no_such_asset"), home, [&] { ++taps; });
    item->setEnabled(false);
    home->navigationItem()->setRightBarButtonItem(item);
    auto* nav = new NavigationController(home);
    show(nav);
    QAbstractButton* button = nav->navigationBar()->buttonFor(item);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->icon().isNull());
    // Triggers the item directly and not through its button, so the disabled state must be
    // respected by the item itself and not just by the widget.
    item->trigger();
    EXPECT_EQ(taps, 0);
}

TEST_F(NavigationTest, contentSitsBelowAnOpaqueBarAndUnderAHiddenOrTransparentOne)
{
    RecordingScreen* home = screen("Home");
    auto* nav = new NavigationController(home);
    show(nav);
    // The bar reaches from the top edge of the window down behind the top safe area, so its height
    // is that inset plus its own bar height.
    const int barBottom = Window::safeAreaInsets().top() + NavigationBar::barHeight;
    EXPECT_EQ(nav->navigationBar()->height(), barBottom);
    EXPECT_EQ(
        home->geometry(), QRect(0, barBottom, Window::phoneWidth, Window::phoneHeight - barBottom));
    // The top inset is 0 because the content already starts below the bar. Counting the inset as
    // well would push it down twice.
    EXPECT_EQ(home->safeAreaInsets(), QMargins(0, 0, 0, Window::safeAreaInsets().bottom()));

    nav->setNavigationBarHidden(true, true);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_FALSE(nav->navigationBar()->isVisible());
    EXPECT_EQ(home->geometry().top(), 0);
    // Without the bar the content starts at 0 and has to keep clear of the top safe area itself,
    // so the inset comes back.
    EXPECT_EQ(home->safeAreaInsets().top(), Window::safeAreaInsets().top());

    // The bar is shown again first, so the zero top below is due to its transparency and not to
    // its being hidden.
    nav->setNavigationBarHidden(false, false);
    nav->navigationBar()->setTransparent(true);
    EXPECT_TRUE(nav->navigationBar()->isVisible());
    EXPECT_EQ(home->geometry().top(), 0);
    EXPECT_EQ(home->safeAreaInsets().top(), barBottom) << "the bar still covers the top";
}

TEST_F(NavigationTest, pushedScreenHidesTheTabBarUntilPopped)
{
    auto* tabs = new TabBarController;
    RecordingScreen* home = screen("Home");
    auto* nav = new NavigationController(home);
    tabs->setViewControllers({ nav });
    show(tabs);
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    // The tab bar extends down through the bottom safe area, and the stack above it gets the rest
    // of the height.
    EXPECT_EQ(tabs->tabBar()->height(), TabBar::barHeight + Window::safeAreaInsets().bottom());
    EXPECT_EQ(nav->height(), Window::phoneHeight - tabs->tabBar()->height());

    RecordingScreen* details = screen("Details");
    details->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(details, true);
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    // The stack takes over the space of the hidden bar and reaches the bottom edge. That is why
    // details now has a bottom inset of its own.
    EXPECT_EQ(nav->height(), Window::phoneHeight);
    EXPECT_EQ(details->safeAreaInsets().bottom(), Window::safeAreaInsets().bottom());

    nav->popViewController(true);
    EXPECT_TRUE(tabs->tabBar()->isVisible());
}

TEST_F(NavigationTest, tabBarShowsItemsAndSwitchesOnTap)
{
    auto* tabs = new TabBarController;
    RecordingScreen* home = screen("Home");
    RecordingScreen* more = screen("More");
    home->setTabBarItem({ QStringLiteral("Home"), QIcon(), QIcon() });
    more->setTabBarItem({ QStringLiteral("More"), QIcon(), QIcon() });
    tabs->setViewControllers({ home, more });
    show(tabs);
    ViewController* picked = nullptr;
    // The signal is connected before the tap, and picked starts as null, so the value below can
    // only come from this selection.
    QObject::connect(tabs, &TabBarController::didSelectViewController, tabs,
        [&](ViewController* vc) { picked = vc; });
    QAbstractButton* second = tabs->tabBar()->button(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(), QStringLiteral("More"));
    ASSERT_TRUE(UserTaps::tap(second));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(picked, more);
    EXPECT_TRUE(more->isVisible());
    // The deselected screen must be really hidden and not merely covered by the new one.
    EXPECT_FALSE(home->isVisible());
}

} // namespace

// Stands after the unnamed namespace but in the same translation unit, so NavigationTest can still
// be found by name.
TEST_F(NavigationTest, aLongTitleShrinksThenWrapsAndOnlyThenEndsInAnEllipsis)
{
    RecordingScreen* home = screen("Home");
    auto* nav = new NavigationController(home);
    show(nav);
    RecordingScreen* details = screen("Details");
    NavigationBar* bar = nav->navigationBar();
    // The label holds what is drawn, while titleText() gives the full title. The two differ only
    // when the text has been cut.
    QLabel* label = bar->titleLabel();
    const QString longTitle
        = QStringLiteral("The captain is on the way to your pickup point right now");
    details->navigationItem()->setTitle(longTitle);
    nav->pushViewController(details, false);
    // Shown whole between the sides, on two lines at most, cut at no word.
    EXPECT_EQ(bar->titleText(), longTitle);
    EXPECT_EQ(label->text(), longTitle);
    EXPECT_TRUE(label->wordWrap());
    // The height needed for the wrapped text at this width must fit the label, otherwise a line
    // would be clipped without any ellipsis.
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_LE(label->height(), bar->height());
    EXPECT_GE(label->x(), bar->backButton()->geometry().right());

    // Eight copies of the 56 characters with seven spaces between them make 455, too much even for
    // two lines at the reduced size.
    const QString tooLong = QStringList(8, longTitle).join(u' ');
    details->navigationItem()->setTitle(tooLong);
    nav->popViewController(false);
    nav->pushViewController(details, false);
    EXPECT_EQ(bar->titleText(), tooLong);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    // The cut text has to fit the width as a single line, with the ellipsis counted in.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());

    // QFontInfo reports the size of the font really used, whereas QFont::pixelSize() is -1 for a
    // font set in points.
    const int fullSize = QFontInfo(NavigationBar::standardAppearance().titleFont).pixelSize();
    details->navigationItem()->setTitle(QStringLiteral("Trip"));
    nav->popViewController(false);
    nav->pushViewController(details, false);
    EXPECT_EQ(label->text(), QStringLiteral("Trip"));
    // The same label showed the long titles before, so this proves that neither the reduced size
    // nor the wrapping sticks to it.
    EXPECT_EQ(QFontInfo(label->font()).pixelSize(), fullSize);
    EXPECT_FALSE(label->wordWrap());
    // Allows 2 pixels for rounding, as an even width has no exact middle pixel.
    EXPECT_NEAR(label->geometry().center().x(), bar->width() / 2, 2);
}
