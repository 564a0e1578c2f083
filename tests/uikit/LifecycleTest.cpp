/*
 * Pins the order in which screens receive their load, appear and disappear hooks when stacks,
 * tabs, presentations, child screens and window roots change. A Scene owns the window and one
 * shared log into which its recording screens write. Table cases arrange a scene, perform one
 * action and compare the whole log. The later tests cover what a table cannot: running animations,
 * completion callbacks, deletion of screens and hidden windows.
 */
#include "tests/uikit/RecordingScreen.h"

#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/Window.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>

namespace {

using Style = ViewController::ModalPresentationStyle;

// Member order matters: log comes before window and so is destroyed after it, while the screens in
// the window still hold its address.
struct Scene {
    std::vector<std::string> log;
    std::unique_ptr<Window> window = std::make_unique<Window>();
    // QPointer does not own the screen and turns null when it is deleted, so tests can look up a
    // name to see whether its screen is gone.
    std::map<std::string, QPointer<RecordingScreen>> screens;

    RecordingScreen* make(const char* name)
    {
        auto* screen = new RecordingScreen(name, &log);
        screens[name] = screen;
        return screen;
    }
    // Gives null for a screen that has been deleted, but at() throws for a name that was never
    // made.
    RecordingScreen* operator[](const char* name) { return screens.at(name); }
    // Shows the window with root and forgets what that logged.
    void start(ViewController* root)
    {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        log.clear();
    }
};

// arrange brings the scene to its starting point and act makes the one change under test. Since
// expected is compared with the whole log, arrange must end with an empty log, either through
// start() or by clearing it after later steps.
struct LifecycleCase {
    const char* name;
    std::function<void(Scene&)> arrange;
    std::function<void(Scene&)> act;
    std::vector<std::string> expected;
};

// Keeps test names and failure messages readable (instead of a byte dump).
void PrintTo(const LifecycleCase& c, std::ostream* out)
{
    *out << c.name;
}

// The style is set before the screen is handed to present(), which needs it to decide whether the
// screen below disappears.
RecordingScreen* presented(Scene& s, const char* name, Style style)
{
    RecordingScreen* screen = s.make(name);
    screen->setModalPresentationStyle(style);
    return screen;
}

// The function-local static is built on the first call, so the table does not depend on the order
// in which globals are initialized. In the cases, a push or tab switch ends with the old screen's
// didDisappear before the new one's didAppear, while full-screen presenting and dismissing send
// the two the other way round. A presentation over the current screen sends that screen nothing.
const std::vector<LifecycleCase>& cases()
{
    static const std::vector<LifecycleCase> table = {
        { "push", [](Scene& s) { s.start(new NavigationController(s.make("A"))); },
            [](Scene& s) { s["A"]->navigationController()->pushViewController(s.make("B"), true); },
            { "B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear" } },
        { "pop",
            [](Scene& s) {
                auto* nav = new NavigationController(s.make("A"));
                // B goes on top before the stack is in a window, so A has never been shown and its
                // view is not loaded yet. That is why the pop has to load it.
                nav->pushViewController(s.make("B"), false);
                s.start(nav);
            },
            [](Scene& s) { s["A"]->navigationController()->popViewController(true); },
            // A stays unloaded under B until it shows again.
            { "A.didLoad", "B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear" } },
        { "pop to root skips the middle screen",
            [](Scene& s) {
                auto* nav = new NavigationController(s.make("A"));
                // B is covered by C from the start and is removed without ever being seen, so it
                // gets no hook, not even didLoad.
                nav->pushViewController(s.make("B"), false);
                nav->pushViewController(s.make("C"), false);
                s.start(nav);
            },
            [](Scene& s) { s["A"]->navigationController()->popToRootViewController(true); },
            { "A.didLoad", "C.willDisappear", "A.willAppear", "C.didDisappear", "A.didAppear" } },
        { "set stack with a new top acts as a push",
            [](Scene& s) {
                auto* nav = new NavigationController(s.make("A"));
                nav->pushViewController(s.make("B"), false);
                s.start(nav);
            },
            [](Scene& s) {
                // A stays in the stack, B leaves it and C is new. The order is that of a push even
                // though the stack keeps its length of two.
                s["A"]->navigationController()->setViewControllers({ s["A"], s.make("C") }, true);
            },
            { "C.didLoad", "B.willDisappear", "C.willAppear", "B.didDisappear", "C.didAppear" } },
        { "present full screen", [](Scene& s) { s.start(s.make("A")); },
            [](Scene& s) { s["A"]->present(presented(s, "B", Style::FullScreen), true); },
            { "B.didLoad", "A.willDisappear", "B.willAppear", "B.didAppear", "A.didDisappear" } },
        { "present over full screen", [](Scene& s) { s.start(s.make("A")); },
            [](Scene& s) { s["A"]->present(presented(s, "B", Style::OverFullScreen), true); },
            { "B.didLoad", "B.willAppear", "B.didAppear" } },
        { "present over current context", [](Scene& s) { s.start(s.make("A")); },
            [](Scene& s) { s["A"]->present(presented(s, "B", Style::OverCurrentContext), true); },
            { "B.didLoad", "B.willAppear", "B.didAppear" } },
        { "dismiss full screen",
            [](Scene& s) {
                s.start(s.make("A"));
                // FullScreen made A disappear, so dismissing B must bring A back, with both of A's
                // hooks between the two of B.
                s["A"]->present(presented(s, "B", Style::FullScreen), false);
                s.log.clear();
            },
            [](Scene& s) { s["B"]->dismiss(true); },
            { "B.willDisappear", "A.willAppear", "A.didAppear", "B.didDisappear" } },
        { "dismiss over full screen",
            [](Scene& s) {
                s.start(s.make("A"));
                // A stayed visible under B and so gets no hooks now. Here dismiss is called on the
                // presenter, not on the presented screen.
                s["A"]->present(presented(s, "B", Style::OverFullScreen), false);
                s.log.clear();
            },
            [](Scene& s) { s["A"]->dismiss(true); }, { "B.willDisappear", "B.didDisappear" } },
        { "dismissing the presenter dismisses what it presents",
            [](Scene& s) {
                s.start(s.make("A"));
                s["A"]->present(presented(s, "B", Style::OverFullScreen), false);
                // Builds the chain A, B, C with all three visible. Dismissing from A removes both
                // upper screens, and each round of hooks runs from the top down: C before B.
                s["B"]->present(presented(s, "C", Style::OverFullScreen), false);
                s.log.clear();
            },
            [](Scene& s) { s["A"]->dismiss(true); },
            { "C.willDisappear", "B.willDisappear", "C.didDisappear", "B.didDisappear" } },
        { "dismissing a full-screen chain brings back only the bottom",
            [](Scene& s) {
                s.start(s.make("A"));
                s["A"]->present(presented(s, "B", Style::FullScreen), false);
                // C already made B disappear, so B gets no second round of hooks on the way out.
                // Just C leaves and A comes back.
                s["B"]->present(presented(s, "C", Style::FullScreen), false);
                s.log.clear();
            },
            [](Scene& s) { s["A"]->dismiss(false); },
            { "C.willDisappear", "A.willAppear", "A.didAppear", "C.didDisappear" } },
        { "tab switch",
            [](Scene& s) {
                auto* tabs = new TabBarController;
                // The first tab is selected at the start. B has not been loaded by then, so its
                // didLoad falls into the switch itself.
                tabs->setViewControllers({ s.make("A"), s.make("B") });
                s.start(tabs);
            },
            [](Scene& s) { s["A"]->tabBarController()->setSelectedIndex(1); },
            { "B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear" } },
        { "tab switch to a stack loads its top on the first selection",
            [](Scene& s) {
                auto* tabs = new TabBarController;
                // The navigation controllers record nothing themselves. The log shows that the tab
                // switch is passed on to the top screen of each stack, with the same result as for
                // plain screens.
                tabs->setViewControllers({ new NavigationController(s.make("A")),
                    new NavigationController(s.make("B")) });
                s.start(tabs);
            },
            [](Scene& s) { s["A"]->tabBarController()->setSelectedIndex(1); },
            { "B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear" } },
        { "tab switch back to a loaded tab",
            [](Scene& s) {
                auto* tabs = new TabBarController;
                tabs->setViewControllers({ s.make("A"), s.make("B") });
                s.start(tabs);
                // Selecting B once loads it. With both tabs loaded, switching back logs no
                // didLoad.
                tabs->setSelectedIndex(1);
                s.log.clear();
            },
            [](Scene& s) { s["A"]->tabBarController()->setSelectedIndex(0); },
            { "B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear" } },
        { "root change dismisses what the old root presented",
            [](Scene& s) {
                s.start(s.make("A"));
                s["A"]->present(presented(s, "B", Style::OverFullScreen), false);
                s.log.clear();
            },
            [](Scene& s) {
                // The old screens finish first, the root A before B that it presents, and only
                // then is C loaded and shown. The transition is given to show that it does not
                // change this order.
                s.window->setRootViewController(
                    s.make("C"), Window::RootTransition::MoveInFromLeft);
            },
            { "A.willDisappear", "A.didDisappear", "B.willDisappear", "B.didDisappear", "C.didLoad",
                "C.willAppear", "C.didAppear" } },
        { "child added to a shown screen appears", [](Scene& s) { s.start(s.make("A")); },
            [](Scene& s) { s["A"]->addChild(s.make("B")); },
            { "B.didLoad", "B.willAppear", "B.didAppear" } },
        { "child removed from a shown screen disappears",
            [](Scene& s) {
                s.start(s.make("A"));
                // The added child appears at once because A is on screen, and those hooks are
                // cleared so that just the removal is compared.
                s["A"]->addChild(s.make("B"));
                s.log.clear();
            },
            [](Scene& s) {
                s["B"]->removeFromParent();
                // A removed child has no parent to delete it, so the case must do so itself. It is
                // deleted later, after the hooks have been compared.
                s["B"]->deleteLater();
            },
            { "B.willDisappear", "B.didDisappear" } },
        { "screens inside containers appear with the window, hidden tabs get nothing",
            [](Scene& s) {
                auto* tabs = new TabBarController;
                tabs->setViewControllers({ new NavigationController(s.make("A")), s.make("B") });
                // start() cannot be used here, as it shows the window and clears the log in one
                // go. Setting the root of a hidden window may load A but must not make it appear,
                // and this has to be checked in between.
                s.window->setRootViewController(tabs);
                EXPECT_EQ(s.log, std::vector<std::string> { "A.didLoad" })
                    << "only the selected tab loads";
                s.log.clear();
            },
            [](Scene& s) { s.window->makeKeyAndVisible(); }, { "A.willAppear", "A.didAppear" } },
    };
    return table;
}

// UikitTest brings the fixture, and the interface class adds GetParam(), as the base is not itself
// a parameterized test.
class LifecycleOrder : public UikitTest, public ::testing::WithParamInterface<LifecycleCase> { };

TEST_P(LifecycleOrder, callsHooksInPlatformOrder)
{
    Scene scene;
    GetParam().arrange(scene);
    GetParam().act(scene);
    // Nothing waits for the event loop between act and this check, so the did hooks must have run
    // inside the call even for animated changes. That holds only while animations are instant.
    EXPECT_EQ(scene.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Uikit, LifecycleOrder, ::testing::ValuesIn(cases()),
    [](const ::testing::TestParamInfo<LifecycleCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so \"tab
        // switch\" becomes \"tab_switch\". They must also be unique: two cases that differ only in
        // punctuation would clash.
        std::string name;
        // The cast is needed because isalnum has undefined behaviour for negative char values.
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

using LifecycleTest = UikitTest;

TEST_F(LifecycleTest, hooksGetTheAnimatedFlagAndViewDidLoadRunsOnce)
{
    Scene s;
    auto* nav = new NavigationController(s.make("A"));
    s.start(nav);
    nav->pushViewController(s.make("B"), true);
    nav->popViewController(false);
    // Three pairs of will and did hooks for A: shown with the window (false), covered by the
    // animated push (true), and back through the pop without animation (false).
    EXPECT_EQ(
        s["A"]->animatedFlags, (std::vector<bool> { false, false, true, true, false, false }));
    s.log.clear();
    RecordingScreen* c = s.make("C");
    // Asking for the view loads it early. Neither the second request nor the push may load it
    // again, so the count stays at one.
    c->view();
    c->view();
    nav->pushViewController(c, false);
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "C.didLoad"), 1);
}

TEST_F(LifecycleTest, realAnimationsDelayDidHooksUntilTheyEnd)
{
    Scene s;
    auto* nav = new NavigationController(s.make("A"));
    s.start(nav);
    // Turned off only after start(), so that the first appearance is already complete and cleared
    // from the log.
    Animations::setInstant(false);
    nav->pushViewController(s.make("B"), true);
    EXPECT_EQ(s.log, (std::vector<std::string> { "B.didLoad", "A.willDisappear", "B.willAppear" }));
    EXPECT_TRUE(waitFor([&] { return s.log.size() == 5; }, 3000));
    EXPECT_EQ(s.log.back(), "B.didAppear");
    // QRect::bottomLeft() lies on the last row inside the bar, so one more pixel gives the first
    // row below it, where the content begins.
    EXPECT_EQ(s["B"]->pos(), nav->navigationBar()->geometry().bottomLeft() + QPoint(0, 1));

    // A second change while one runs first finishes the running one, in order.
    s.log.clear();
    nav->pushViewController(s.make("C"), true);
    // The pop arrives while C is still moving in. The push is first brought to its end, giving
    // five entries, then the pop adds its two will hooks, making seven. The two did hooks that
    // follow bring the count to the nine awaited below.
    nav->popViewController(true);
    EXPECT_EQ(s.log,
        (std::vector<std::string> { "C.didLoad", "B.willDisappear", "C.willAppear",
            "B.didDisappear", "C.didAppear", "C.willDisappear", "B.willAppear" }));
    EXPECT_TRUE(waitFor([&] { return s.log.size() == 9; }, 3000));
    EXPECT_EQ(s.log.back(), "B.didAppear");
}

TEST_F(LifecycleTest, realPresentationCompletesAndPoppedScreensAreDeleted)
{
    Scene s;
    auto* nav = new NavigationController(s.make("A"));
    s.start(nav);
    Animations::setInstant(false);
    bool completed = false;
    s["A"]->present(presented(s, "P", Style::OverFullScreen), true, [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_TRUE(waitFor([&] { return completed; }, 3000));
    EXPECT_EQ(s["P"]->pos(), QPoint(0, 0));

    bool dismissed = false;
    s["P"]->dismiss(true, [&] { dismissed = true; });
    // Waits for the callback as well as for the deletion of P, since the two need not happen in
    // the same pass of the event loop.
    EXPECT_TRUE(waitFor([&] { return dismissed && !s["P"]; }, 3000));
    EXPECT_EQ(s["A"]->presentedViewController(), nullptr);

    Animations::setInstant(true);
    nav->pushViewController(s.make("B"), true);
    nav->popViewController(true);
    // The popped screen is only marked for deletion. This delivers the waiting deletes at once,
    // without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s["B"]) << "a popped screen is deleted later";
}

TEST_F(LifecycleTest, presentingTwiceFromOneScreenKeepsTheFirst)
{
    Scene s;
    s.start(s.make("A"));
    s["A"]->present(presented(s, "B", Style::OverFullScreen), false);
    RecordingScreen* second = presented(s, "C", Style::OverFullScreen);
    s["A"]->present(second, false);
    EXPECT_EQ(s["A"]->presentedViewController(), s["B"]);
    EXPECT_EQ(s.window->presentedControllers(), QList<ViewController*> { s["B"] });
    // The refused screen was never taken over by A or the window, so it still belongs to the test.
    delete second;
}

TEST_F(LifecycleTest, aScreenPresentedWhileTheLastOneSlidesAwayIsShown)
{
    // A reply may come back while the screen it follows is still being dismissed.
    Scene s;
    s.start(s.make("A"));
    s["A"]->present(presented(s, "P", Style::OverFullScreen), false);
    Animations::setInstant(false);
    s["A"]->dismiss(true);
    // P must still exist here, or the test would not cover a dismissal that is under way.
    ASSERT_TRUE(s["P"]);
    s["A"]->present(presented(s, "Q", Style::OverFullScreen), true);
    // A already counts Q as its presented screen and the window no longer lists P, although P is
    // still sliding out.
    EXPECT_EQ(s["A"]->presentedViewController(), s["Q"]);
    EXPECT_EQ(s.window->presentedControllers(), QList<ViewController*> { s["Q"] });
    Animations::setInstant(true);
}

TEST_F(LifecycleTest, screensOfAHiddenWindowGetNoAppearanceUntilItShows)
{
    Scene s;
    auto* nav = new NavigationController(s.make("A"));
    s.window->setRootViewController(nav);
    nav->pushViewController(s.make("B"), true);
    EXPECT_TRUE(std::find(s.log.begin(), s.log.end(), "B.willAppear") == s.log.end());
    s.log.clear();
    s.window->makeKeyAndVisible();
    // Only the top of the stack appears when the window shows. A is covered by B and gets nothing.
    EXPECT_EQ(s.log, (std::vector<std::string> { "B.willAppear", "B.didAppear" }));
}

// A new root moves in over the old screens as they stand: they stay under it, take no
// taps meanwhile, and go when the move ends.
TEST_F(LifecycleTest, aRootMovesInOverTheOldScreensWhichGoWhenItEnds)
{
    Scene s;
    s.start(s.make("A"));
    s["A"]->present(presented(s, "B", Style::OverFullScreen), false);
    // Weak pointers, so that the end of the move can be seen by the old screens becoming null.
    const QPointer<RecordingScreen> oldRoot = s["A"];
    const QPointer<RecordingScreen> oldTop = s["B"];
    Animations::setInstant(false);
    RecordingScreen* next = s.make("C");
    s.window->setRootViewController(next, Window::RootTransition::MoveInFromLeft, 300);
    EXPECT_EQ(s.window->rootViewController(), next);
    ASSERT_TRUE(oldRoot && oldTop);
    EXPECT_TRUE(oldRoot->isVisible() && oldTop->isVisible());
    // Qt stacks sibling widgets in the order of the child list, with later ones on top. So the old
    // root must come first, then what it presented, then the new root.
    const QObjectList order = s.window->children();
    EXPECT_LT(order.indexOf(oldRoot.data()), order.indexOf(oldTop.data()));
    EXPECT_LT(order.indexOf(oldTop.data()), order.indexOf(next));
    // Looks up what a tap in the middle of the window would reach. It may be nothing or something
    // else, but neither an old screen nor a widget inside one.
    QWidget* hit = s.window->childAt(s.window->rect().center());
    EXPECT_FALSE(hit
        && (oldRoot->isAncestorOf(hit) || oldTop->isAncestorOf(hit) || hit == oldRoot
            || hit == oldTop));
    EXPECT_TRUE(waitFor([&] { return !oldRoot && !oldTop; }));
    EXPECT_EQ(next->pos(), QPoint(0, 0));
    Animations::setInstant(true);
}

} // namespace
